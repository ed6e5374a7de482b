/*
 * Answers text and asset lookups from per-language tables and switches the language of a running
 * scene. A lookup passes through CurrentLanguage, which chooses a language at the first question,
 * and then Table, which reads that language's file once and keeps it. Settings, tables and current
 * language are mutable and filled inside const methods without a lock, so calls must come from one
 * thread at a time. A switch changes the current language first and tells the scene's components
 * last.
 */
#include "Platform/Services/LocalizationService.h"

#include <cstdlib>
#include <exception>

#include "Platform/Content/ContentJson.h"
#include "Platform/Core/ComponentType.h"
#include "Platform/Core/Engine.h"
#include "Platform/Services/LocalizationSettings.h"
#include "Platform/UI/TextShaper.h"

namespace Platform {

namespace {

using ContentJson::Json;

constexpr const char* Subsystem = "Localization";

// The texts and assets of one table file; throws with what is wrong.
void ReadTableJson(const Json& file, LanguageTable& table) {
    ContentJson::RequireObject(file, "");
    // The "language" key is accepted but not read: the file's name alone decides which language
    // the table serves.
    ContentJson::RequireKnownKeys(file, {"language", "texts", "assets"}, "");
    // Both sections are optional. A table without "texts" still counts as loaded, and each id then
    // shows as its missing text.
    if (file.contains("texts")) {
        ContentJson::RequireObject(file["texts"], "texts");
        for (const auto& [id, text] : file["texts"].items()) {
            if (!text.is_string()) throw std::runtime_error("texts: \"" + id + "\" must be a string");
            table.texts.emplace(id, ShapeForDisplay(text.get<std::string>()));
        }
    }
    if (file.contains("assets")) {
        ContentJson::RequireObject(file["assets"], "assets");
        for (const auto& [name, path] : file["assets"].items()) {
            if (!path.is_string()) throw std::runtime_error("assets: \"" + name + "\" must be a content path");
            ContentJson::RequireContentPath(path.get_ref<const std::string&>(), "assets: " + name);
            table.assets.emplace(name, path.get<std::string>());
        }
    }
}

}  // namespace

LocalizationService::LocalizationService(Engine& engine) : m_Engine(engine) {}
LocalizationService::~LocalizationService() = default;

// Built at the first call and kept, so the returned reference stays valid. Without a usable asset,
// the defaults of a fresh LocalizationSettings stand in.
const LocalizationService::Settings& LocalizationService::GetSettings() const {
    if (m_Settings) return *m_Settings;
    LocalizationSettings authored;
    std::string failure;
    // The cast gives null both for a missing asset and for one of another type; the failure text
    // tells the two apart in the warning.
    if (auto* found = dynamic_cast<LocalizationSettings*>(m_Engine.Content().GetAssetQuietly(SettingsPath, failure)))
        authored = *found;
    else
        m_Engine.GetLog().Warning(Subsystem, std::string(SettingsPath) + ": " +
                                                 (failure.empty() ? "not localization settings" : failure) +
                                                 "; English and Persian, the device's language, English by default");
    Settings settings;
    for (const std::string& text : authored.m_Languages) {
        const LanguageCode code = ParseLanguageCode(text);
        // A bad entry is dropped and the others keep their order, which matters because the first
        // one is the last resort in ChooseAtStart.
        if (code == LanguageCode::None)
            m_Engine.GetLog().Error(Subsystem, std::string(SettingsPath) + ": languages: \"" + text +
                                                   "\" is not a two-letter code in capitals; left out");
        else
            settings.languages.push_back(code);
    }
    settings.useDeviceLanguage = authored.m_UseDeviceLanguage;
    // A default that does not parse becomes None, which HasTable refuses, so the choice falls to
    // the first listed language.
    settings.defaultLanguage = ParseLanguageCode(authored.m_DefaultLanguage);
    m_Settings = std::move(settings);
    return *m_Settings;
}

const std::vector<LanguageCode>& LocalizationService::Languages() const { return GetSettings().languages; }

// Answers from the settings' list, not from the disk: a listed language whose file is missing
// still has a table, an empty one.
bool LocalizationService::HasTable(LanguageCode code) const {
    for (LanguageCode listed : Languages())
        if (listed == code) return code != LanguageCode::None;
    return false;
}

LanguageCode LocalizationService::CurrentLanguage() const {
    if (m_Current == LanguageCode::None) ChooseAtStart();
    return m_Current;
}

LanguageCode LocalizationService::DeviceLanguage() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        // The first variable set ends the search, whatever it names: with LC_ALL=C and LANG=fa_IR,
        // LANG is not looked at.
        if (value && *value) return LanguageOfLocale(value);
    }
    return LanguageCode::None;
}

// Sets only m_Current and records nothing, so until a switch is made each start decides anew from
// the device and the settings.
void LocalizationService::ChooseAtStart() const {
    const Settings& settings = GetSettings();
    const LanguageCode recorded = ParseLanguageCode(m_Engine.Preferences().GetString(LanguageKey));
    const LanguageCode device = settings.useDeviceLanguage ? DeviceLanguage() : LanguageCode::None;
    // Each candidate must be listed: a recorded FA no longer in the settings gives way to the
    // device's language. With an empty list the default is taken although it has no table.
    if (HasTable(recorded))
        m_Current = recorded;
    else if (HasTable(device))
        m_Current = device;
    else if (HasTable(settings.defaultLanguage) || settings.languages.empty())
        m_Current = settings.defaultLanguage;
    else
        m_Current = settings.languages.front();
}

bool LocalizationService::SwitchLanguage(LanguageCode code) {
    if (!HasTable(code)) {
        const LanguageCode inForce = CurrentLanguage();
        m_Engine.GetLog().Error(Subsystem, "no text table for the language \"" + LanguageCodeText(code) +
                                               "\"; the language stays \"" + LanguageCodeText(inForce) + "\"");
        if (inForce != LanguageCode::None || Languages().empty()) return false;
        code = Languages().front();
    }
    // 1. Recorded under the service's own key, whoever switches.
    m_Engine.Preferences().SetString(LanguageKey, LanguageCodeText(code));
    // Set before the broadcast, so that receivers asking for texts or assets in their handlers get
    // the new language's.
    m_Current = code;
    // 2. The new language's table.
    Table(code);
    // 3 and 4. The scene's localized assets, then everything that follows the language.
    Broadcast();
    // Also true when the table could not be read: the language is then in force with empty texts.
    return true;
}

void LocalizationService::Broadcast() {
    // A receiver may show, hide or make objects: the receivers are the
    // components active when the switch began, each asked again before its call.
    const std::vector<Component*> receivers = m_Engine.ActiveScene().Running();
    const auto stillActive = [](const Component& c) { return !c.IsDestroyed() && c.Object().ActiveInHierarchy(); };
    // This round ends before the next begins, so a ChangedLanguage handler finds the localized
    // assets of all receivers already handled.
    for (Component* component : receivers)
        if (const ComponentMethod* method = component->Type().FindMethod(LocalizeAssetMethod))
            if (stillActive(*component)) (*method)(*component);
    // Read after the first round: if a LocalizeAsset handler switched the language again, the
    // second round passes on the newer code.
    const int code = static_cast<int>(m_Current);
    for (Component* component : receivers)
        if (const ComponentIntMethod* method = component->Type().FindIntMethod(ChangedLanguageMethod))
            if (stillActive(*component)) (*method)(*component, code);
}

const LanguageTable* LocalizationService::Table(LanguageCode code) const {
    if (!HasTable(code)) return nullptr;
    auto found = m_Tables.find(code);
    // A failed read is kept too, so its error is logged once and the file is not tried again. Map
    // entries do not move, so pointers handed out earlier stay valid.
    if (found == m_Tables.end()) found = m_Tables.emplace(code, ReadTable(code)).first;
    return &found->second;
}

LanguageTable LocalizationService::ReadTable(LanguageCode code) const {
    const std::filesystem::path file = m_Engine.Content().Root() / TableFolder / (LanguageCodeText(code) + ".json");
    LanguageTable table;
    try {
        ReadTableJson(ContentJson::ParseFile(file), table);
        table.loaded = true;
    } catch (const std::exception& error) {
        // An error in "assets" comes after the texts were filled in; starting afresh keeps a
        // half-read table from being used.
        table = LanguageTable{};
        m_Engine.GetLog().Error(Subsystem,
                                file.generic_string() + ": " + error.what() + "; the language's texts are empty");
    }
    return table;
}

std::string LocalizationService::GetText(std::string_view id) const {
    const LanguageTable* table = Table(CurrentLanguage());
    if (!table || !table->loaded) return {};
    const auto found = table->texts.find(id);
    return found != table->texts.end() ? found->second : MissingText(id);
}

Asset* LocalizationService::GetAsset(std::string_view name) const {
    const LanguageTable* table = Table(CurrentLanguage());
    // No check of loaded is needed here: a table that failed to read has no assets, so the search
    // gives null.
    if (!table) return nullptr;
    const auto found = table->assets.find(name);
    return found != table->assets.end() ? m_Engine.Content().GetAsset(found->second) : nullptr;
}

// Searches every listed language, not just the current one, and may read their tables to do so.
// The first match wins: "textures/ui/logo_fa" listed under "logo" gives "logo", while an unlisted
// "textures/ui/star" gives "star".
std::string LocalizationService::AssetName(const Asset& asset) const {
    for (LanguageCode code : Languages())
        if (const LanguageTable* table = Table(code))
            for (const auto& [name, path] : table->assets)
                if (path == asset.Path()) return name;
    const std::size_t slash = asset.Path().rfind('/');
    return slash == std::string::npos ? asset.Path() : asset.Path().substr(slash + 1);
}

}  // namespace Platform
