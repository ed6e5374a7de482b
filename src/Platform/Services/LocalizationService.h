#pragma once
// The language of the game's texts. For now it knows English and Persian,
// answers the current language from a choice of its own in the preference
// store (English until one is made) and gives texts by id from a small
// table per language; the text tables under content/localization, the
// language's assets and the switch broadcast come with the whole service.

#include <string>
#include <string_view>

namespace Platform {

class Log;
class PreferenceStore;

// Two-letter codes in capitals, and one value that means no language.
enum class LanguageCode { None, EN, FA };

// "EN", "FA"; empty for None.
std::string_view LanguageCodeText(LanguageCode code);
// The code of a text form; None for anything else.
LanguageCode ParseLanguageCode(std::string_view text);

class LocalizationService {
public:
    // Where the service keeps its own record of the language in force.
    static constexpr const char* LanguageKey = "LOCALIZATION_LANGUAGE";
    static constexpr LanguageCode DefaultLanguage = LanguageCode::EN;

    LocalizationService(PreferenceStore& preferences, Log& log);

    // The language in force. Chosen at the first question: the recorded
    // language when it has a table, otherwise English.
    LanguageCode CurrentLanguage() const;
    // Makes `code` the language in force and records it. A code without a
    // table is refused with one error line, and nothing changes.
    bool SwitchLanguage(LanguageCode code);
    bool SwitchLanguage(std::string_view codeText) { return SwitchLanguage(ParseLanguageCode(codeText)); }
    static bool HasTable(LanguageCode code) { return code == LanguageCode::EN || code == LanguageCode::FA; }
    // Every text of every table, one after another: what the fonts must
    // have glyphs for (the content check asks them).
    static std::string AllTableTexts();

    // The current language's text for `id`; an id the table lacks gives a
    // visible marker that names it.
    std::string GetText(std::string_view id) const;

private:
    void ChooseAtStart() const;

    PreferenceStore& m_Preferences;
    Log& m_Log;
    mutable LanguageCode m_Current = LanguageCode::None;
};

}  // namespace Platform
