#pragma once
// The language of the game's texts, fonts and localized pictures.
//
// Design note: each language has one table, content/localization/<CODE>.json
// (written by tools/content/localization.py):
//
//     {"language": "FA",
//      "texts": {"LANGUAGE_ALLIGNMENT": "RTL", "TAP_TO_START": "...", ...},
//      "assets": {"font": "fonts/Persian", "logo": "textures/ui/logo_fa"}}
//
// Texts are written naturally, in reading order; a table is read once, when
// its language is first needed, and its texts are shaped then (TextShaper:
// joined letters in display order), so that the renderer draws each string
// left to right as given and no frame shapes anything. Assets are content
// paths by name: "font" is the language's font, the others its pictures,
// each under the same name in every table, so a picture shown in one
// language is found again in the next.
//
// The service's settings (the languages that have tables, whether a first
// start follows the device's language, the default) are the data asset
// "data/LocalizationSettings". It records the language in force under a
// preference key of its own at every switch, and at the start takes the
// recorded language, else the device's (LC_ALL, LC_MESSAGES, LANG), else
// the default. A switch tells the active scene by method name: first
// "LocalizeAsset" on every active component that has it, then
// "ChangedLanguage" with the code's number, synchronously.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Services/LanguageCode.h"

namespace Platform {

class Asset;
class Engine;

// One language's table as the game draws it.
struct LanguageTable {
    // Id to text, shaped for display; ordered by id.
    std::map<std::string, std::string, std::less<>> texts;
    // Name to content path ("font" → "fonts/Persian").
    std::map<std::string, std::string, std::less<>> assets;
    // False when the file was missing or bad: every text is then empty.
    bool loaded = false;
};

class LocalizationService {
public:
    // Where the service keeps its own record of the language in force.
    static constexpr const char* LanguageKey = "LOCALIZATION_LANGUAGE";
    static constexpr const char* SettingsPath = "data/LocalizationSettings";
    static constexpr const char* TableFolder = "localization";
    // The id under which each table holds its writing direction, "LTR" or "RTL".
    static constexpr const char* AlignmentId = "LANGUAGE_ALLIGNMENT";
    static constexpr const char* FontAsset = "font";
    // The names called on the scene's components after a switch.
    static constexpr const char* LocalizeAssetMethod = "LocalizeAsset";
    static constexpr const char* ChangedLanguageMethod = "ChangedLanguage";

    explicit LocalizationService(Engine& engine);
    ~LocalizationService();

    // The language in force, chosen at the first question (see above).
    LanguageCode CurrentLanguage() const;
    // Makes `code` the language in force and runs the switch (record, table,
    // localized assets, the broadcast), also when it is in force already. A
    // code without a table is refused with one error line; when no language
    // is in force yet, the first with a table is taken instead.
    bool SwitchLanguage(LanguageCode code);
    bool SwitchLanguage(std::string_view codeText) { return SwitchLanguage(ParseLanguageCode(codeText)); }
    // The languages the settings give tables to, in order.
    const std::vector<LanguageCode>& Languages() const;
    bool HasTable(LanguageCode code) const;

    // The current language's text for `id`, shaped for display; an id the
    // table lacks gives MissingText(id), a table that could not be read an
    // empty text.
    std::string GetText(std::string_view id) const;
    static std::string MissingText(std::string_view id) { return "#" + std::string(id) + "#"; }
    // The current language's asset of that name (its font, a picture), or null.
    Asset* GetAsset(std::string_view name) const;
    // The name under which the tables list `asset` (the one each language
    // keeps its own version under); else the last part of its content path.
    std::string AssetName(const Asset& asset) const;

    // A language's table, read on first use; null for a language without one.
    const LanguageTable* Table(LanguageCode code) const;

    // The language of the device's locale (LC_ALL, then LC_MESSAGES, then
    // LANG: the first that is set and not empty); None when it names none.
    static LanguageCode DeviceLanguage();

private:
    struct Settings {
        std::vector<LanguageCode> languages;
        bool useDeviceLanguage = true;
        LanguageCode defaultLanguage = LanguageCode::EN;
    };

    const Settings& GetSettings() const;
    void ChooseAtStart() const;
    LanguageTable ReadTable(LanguageCode code) const;
    void Broadcast();

    Engine& m_Engine;
    mutable std::optional<Settings> m_Settings;
    mutable std::map<LanguageCode, LanguageTable> m_Tables;
    mutable LanguageCode m_Current = LanguageCode::None;
};

}  // namespace Platform
