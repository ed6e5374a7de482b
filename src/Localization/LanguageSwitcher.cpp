/*
 * Keeps the localization service's current language, the stored preference and the two previews in
 * step. The service holds the current language, and CurrentEntry maps it back to a list entry
 * whenever one is needed, so no index is kept here. LoadLanguage goes from preference to service
 * to previews; SelectNextLanguage goes from the service's language to the next entry, then to the
 * previews and last to the preference.
 */
#include "Localization/LanguageSwitcher.h"

#include "Platform/Content/Authored.h"
#include "Platform/Core/Engine.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Text.h"

void LanguageSwitcher::RegisterMethods(Platform::MethodTable<LanguageSwitcher>& table) {
    table.Add("SelectNextLanguage", &LanguageSwitcher::SelectNextLanguage);
}

void LanguageSwitcher::Read(Platform::Authored& a) {
    a("languageInfos", languageInfos);
    a("languageFlagPreview", languageFlagPreview);
    a("languageNamePreview", languageNamePreview);
}

void LanguageSwitcher::Fail(const std::string& message) const { GetEngine().GetLog().Error(message); }

const LanguageData* LanguageSwitcher::CurrentEntry() const {
    const Platform::LanguageCode current = GetEngine().Localization().CurrentLanguage();
    for (const LanguageData& entry : languageInfos)
        if (entry.code == current) return &entry;
    return nullptr;
}

void LanguageSwitcher::LoadLanguage() {
    const std::string fallback = languageInfos.empty() ? std::string() : LanguageCodeText(languageInfos.front().code);
    GetEngine().Localization().SwitchLanguage(GetEngine().Preferences().GetString(CurrentLanguageKey, fallback));
    const LanguageData* entry = CurrentEntry();
    if (!entry) return Fail("currentLanguage is not found in languageInfos.");
    DisplayLanguageFlag(entry->flag, entry->name);
}

void LanguageSwitcher::SelectNextLanguage() {
    const LanguageData* current = CurrentEntry();
    if (!current) return Fail("Selecting Next Language failed.");
    // CurrentEntry points into the vector's own storage, so the pointer difference is the entry's
    // index.
    const std::size_t position = static_cast<std::size_t>(current - languageInfos.data());
    // The list cannot be empty here, since an entry was found. With three entries, index 2 wraps
    // to (2 + 1) % 3 = 0.
    const LanguageData& next = languageInfos[(position + 1) % languageInfos.size()];
    GetEngine().Localization().SwitchLanguage(next.code);
    // The choice is stored only once both previews are set; otherwise the service has been told to
    // switch but the preference keeps its old value.
    if (!DisplayLanguageFlag(next.flag, next.name)) return;
    const std::string code = LanguageCodeText(next.code);
    GetEngine().Preferences().SetString(CurrentLanguageKey, code);
    GetEngine().GetLog().Info("Language switched to " + code);
}

bool LanguageSwitcher::DisplayLanguageFlag(Platform::Texture* flag, const std::string& name) {
    if (!languageFlagPreview) {
        Fail("Language flag preview is null.");
        return false;
    }
    languageFlagPreview->m_Sprite = flag;
    if (!languageNamePreview) {
        Fail("Language name preview is null.");
        return false;
    }
    languageNamePreview->m_Text = name;
    return true;
}
