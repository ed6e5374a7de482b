#include "Platform/Services/LocalizationService.h"

#include <array>

#include "Platform/Core/Log.h"
#include "Platform/Services/PreferenceStore.h"

namespace Platform {

namespace {

struct TextEntry {
    std::string_view id;
    std::string_view english;
    // Written naturally; shaping comes with the whole service.
    std::string_view persian;
};

// The few texts asked for by id so far.
constexpr std::array<TextEntry, 11> Texts{{
    {"ADVERT_CLOSE", "Close", "بستن"},
    {"ADVERT_HOUSE_LINE", "New in the shop", "تازه در فروشگاه"},
    {"ADVERT_REWARD_EARNED", "Reward earned!", "جایزه گرفتید!"},
    {"ADVERT_REWARD_IN", "Reward in", "جایزه تا"},
    {"ADVERT_TAG", "Ad", "تبلیغ"},
    {"ADVERT_WATCH_LINE", "Watch to the end for your reward", "تا پایان ببینید و جایزه بگیرید"},
    {"LANGUAGE_ALLIGNMENT", "LTR", "RTL"},
    {"LANGUAGE_NAME", "English", "فارسی"},
    {"NO_INTERNET", "No internet connection", "اتصال اینترنت برقرار نیست"},
    {"TAP_TO_START", "Tap to start", "برای شروع ضربه بزنید"},
}};

}  // namespace

std::string_view LanguageCodeText(LanguageCode code) {
    switch (code) {
        case LanguageCode::EN:
            return "EN";
        case LanguageCode::FA:
            return "FA";
        case LanguageCode::None:
            break;
    }
    return {};
}

LanguageCode ParseLanguageCode(std::string_view text) {
    if (text == "EN") return LanguageCode::EN;
    if (text == "FA") return LanguageCode::FA;
    return LanguageCode::None;
}

LocalizationService::LocalizationService(PreferenceStore& preferences, Log& log)
    : m_Preferences(preferences), m_Log(log) {}

LanguageCode LocalizationService::CurrentLanguage() const {
    if (m_Current == LanguageCode::None) ChooseAtStart();
    return m_Current;
}

void LocalizationService::ChooseAtStart() const {
    const LanguageCode recorded = ParseLanguageCode(m_Preferences.GetString(LanguageKey));
    m_Current = HasTable(recorded) ? recorded : DefaultLanguage;
}

bool LocalizationService::SwitchLanguage(LanguageCode code) {
    if (!HasTable(code)) {
        m_Log.Error("Localization", "no text table for the language \"" + std::string(LanguageCodeText(code)) +
                                        "\"; the language stays " + std::string(LanguageCodeText(CurrentLanguage())));
        return false;
    }
    m_Preferences.SetString(LanguageKey, LanguageCodeText(code));
    m_Current = code;
    return true;
}

std::string LocalizationService::AllTableTexts() {
    std::string texts;
    for (const TextEntry& entry : Texts) texts.append(entry.english).append(entry.persian);
    return texts;
}

std::string LocalizationService::GetText(std::string_view id) const {
    const bool persian = CurrentLanguage() == LanguageCode::FA;
    for (const TextEntry& entry : Texts)
        if (entry.id == id) return std::string(persian ? entry.persian : entry.english);
    return "#" + std::string(id) + "#";
}

}  // namespace Platform
