// The localization service over the game's own tables: the language chosen
// at the start (recorded, else the device's, else the default), a switch
// and its order (record, table, localized assets, then the broadcast to the
// active components, by name), texts by id, the marker for a missing id, an
// unreadable table giving empty texts, and the Persian table shaped exactly
// as Debian's fribidi command shapes it.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Core/ComponentType.h"
#include "Platform/Core/Scene.h"
#include "Platform/Services/LocalizationService.h"
#include "Platform/Services/PreferenceStore.h"
#include "Platform/UI/TextShaper.h"
#include "e2e/TempDir.h"
#include "support/GameSceneFixture.h"

namespace {

using namespace Platform;

// Sets the locale variables for one test and puts them back after it.
class Locale {
public:
    // A null argument unsets the variable, while "" sets it to an empty value; the cases below
    // tell the two apart. Each old value is saved before it is changed.
    Locale(const char* lcAll, const char* lcMessages, const char* lang) {
        Set("LC_ALL", lcAll);
        Set("LC_MESSAGES", lcMessages);
        Set("LANG", lang);
    }
    // A variable that was unset before is unset again, not left behind as an empty one.
    ~Locale() {
        for (const auto& [name, value] : m_Saved)
            value ? setenv(name.c_str(), value->c_str(), 1) : unsetenv(name.c_str());
    }

private:
    void Set(const char* name, const char* value) {
        const char* old = std::getenv(name);
        m_Saved.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    std::vector<std::pair<std::string, std::optional<std::string>>> m_Saved;
};

// Writes down what the switch tells it, and what stood when it was told.
struct Witness : Component {
    static constexpr const char* TypeName = "Witness";
    // Shared by all Witness components. It must point at a live vector whenever a switch reaches
    // them, since both methods write through it unchecked; the test clears it before its vector
    // goes out of scope.
    static inline std::vector<std::string>* calls = nullptr;
    // The switch finds these methods by the registered names, not by their C++ names, so the two
    // strings must match what the service sends.
    static void RegisterMethods(MethodTable<Witness>& table) {
        table.Add("LocalizeAsset", &Witness::Localize);
        table.Add("ChangedLanguage", &Witness::Changed);
    }
    // Reads the stored language and a text at the moment of the call. An entry such as "A asset FA
    // ..." with the Persian text proves that both the record and the table were in place before
    // the assets were told.
    void Localize() {
        Engine& engine = GetEngine();
        calls->push_back(Object().Name() + " asset " +
                         engine.Preferences().GetString(LocalizationService::LanguageKey) + " " +
                         engine.Localization().GetText("CONTINUE"));
    }
    // The language arrives as a plain integer and is turned back into its code for the entry.
    void Changed(int code) { calls->push_back(Object().Name() + " changed " + LanguageCodeText(LanguageCode(code))); }
};

class LocalizationServiceTest : public BrindleTest::GameSceneFixture {};

TEST_F(LocalizationServiceTest, AtTheStartTheRecordedLanguageThenTheDevicesThenTheDefault) {
    struct Case {
        const char* recorded;
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        LanguageCode expected;
    } cases[] = {
        {"", nullptr, nullptr, "fa_IR.UTF-8", LanguageCode::FA},        // a first start on a Persian device
        {"EN", nullptr, nullptr, "fa_IR.UTF-8", LanguageCode::EN},      // a stored choice wins
        {"", "en_GB.UTF-8", "fa_IR", "fa_IR.UTF-8", LanguageCode::EN},  // LC_ALL first
        {"", "", "fa_IR", "en_US.UTF-8", LanguageCode::FA},             // an empty one is not set
        {"", nullptr, nullptr, "de_DE.UTF-8", LanguageCode::EN},        // no table for it: the default
        {"", nullptr, nullptr, "C", LanguageCode::EN},
        {"xx", nullptr, nullptr, nullptr, LanguageCode::EN},
    };
    for (const Case& c : cases) {
        // Must stand before the service below is built, because that is when the language is
        // chosen. It is destroyed at the end of each round, so no case sees the variables of the
        // one before.
        const Locale locale(c.lcAll, c.lcMessages, c.lang);
        engine.Preferences().SetString(LocalizationService::LanguageKey, c.recorded);
        // A new service is made for each case; the engine's own may already have settled on a
        // language.
        EXPECT_EQ(LocalizationService(engine).CurrentLanguage(), c.expected)
            << "recorded \"" << c.recorded << "\", LANG " << (c.lang ? c.lang : "unset");
    }
}

TEST_F(LocalizationServiceTest, ASwitchRecordsLoadsLocalizesAssetsThenTellsEveryActiveComponentByName) {
    std::vector<std::string> calls;
    Witness::calls = &calls;
    Scene& scene = engine.ActiveScene();
    scene.CreateObject("A").AddComponent<Witness>();
    scene.CreateObject("B").AddComponent<Witness>();
    scene.CreateObject("Hidden").AddComponent<Witness>();
    // The inactive object also carries a Witness, so a broadcast that reached it would add entries
    // named "Hidden" to the list.
    scene.Find("Hidden")->SetActive(false);

    ASSERT_TRUE(engine.Localization().SwitchLanguage("FA"));
    // Both assets before either broadcast, with the language recorded and its table read.
    const std::string persianContinue = ShapeForDisplay("ادامه");
    EXPECT_EQ(calls, (std::vector<std::string>{"A asset FA " + persianContinue, "B asset FA " + persianContinue,
                                               "A changed FA", "B changed FA"}));
    calls.clear();
    ASSERT_TRUE(engine.Localization().SwitchLanguage(LanguageCode::FA)) << "again, though in force";
    // Two active objects with two calls each: switching to the language already in force still
    // tells everyone.
    EXPECT_EQ(calls.size(), 4u);
    calls.clear();

    // A refused switch must change nothing: no component is told and Persian stays in force.
    EXPECT_FALSE(engine.Localization().SwitchLanguage("DE"));
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(engine.Localization().CurrentLanguage(), LanguageCode::FA);
    EXPECT_TRUE(engine.GetLog().Contains("no text table for the language \"DE\""));
    Witness::calls = nullptr;
}

TEST_F(LocalizationServiceTest, TextsAndAssetsOfTheLanguageInForceAndAMarkerForAMissingId) {
    LocalizationService& languages = engine.Localization();
    ASSERT_TRUE(languages.SwitchLanguage(LanguageCode::EN));
    EXPECT_EQ(languages.GetText("LANGUAGE_ALLIGNMENT"), "LTR");
    EXPECT_EQ(languages.GetText("CONTINUE"), "Continue");
    EXPECT_EQ(languages.GetAsset("font")->Path(), "fonts/Bold");
    ASSERT_TRUE(languages.SwitchLanguage(LanguageCode::FA));
    EXPECT_EQ(languages.GetText("LANGUAGE_ALLIGNMENT"), "RTL");
    EXPECT_EQ(languages.GetAsset("font")->Path(), "fonts/Persian");
    EXPECT_EQ(languages.GetAsset("no such asset"), nullptr);
    // Only the presence of the id is checked, not the form of the marker. A missing id is not
    // counted as an error in the log.
    const std::string missing = languages.GetText("NO_SUCH_TEXT");
    EXPECT_NE(missing.find("NO_SUCH_TEXT"), std::string::npos);
    EXPECT_EQ(engine.GetLog().ErrorCount(), 0u);
}

TEST(LocalizationServiceFiles, AMissingOrBadTableIsLoggedAndGivesEmptyTexts) {
    BrindleTest::TempDir root;
    // Only EN gets a sound table here. FA is listed in the settings but has no file, and DE has a
    // number where a text belongs, so the loop below meets one missing and one bad table.
    std::filesystem::create_directories(root / "data");
    std::filesystem::create_directories(root / "localization");
    // Each of these streams is a temporary, flushed and closed at the end of its statement, so the
    // files are complete before the engine reads them. Device language is off, so the machine's
    // locale does not decide the start.
    std::ofstream(root / "data/LocalizationSettings.json")
        << R"({"asset": "LocalizationSettings", "fields": {"languages": ["EN", "FA", "DE"], "useDeviceLanguage": false}})";
    std::ofstream(root / "localization/EN.json") << R"({"texts": {"PLAY": "Play"}})";
    std::ofstream(root / "localization/DE.json") << R"({"texts": {"PLAY": 5}})";
    EngineSettings settings;
    settings.echoLog = false;
    settings.contentRoot = root.Path();
    Engine engine(settings);
    RegisterPlatformTypes(engine.Registry());
    LocalizationService& languages = engine.Localization();
    EXPECT_EQ(languages.GetText("PLAY"), "Play");
    for (const char* code : {"FA", "DE"}) {
        // Cleared for each language, so the single error counted below belongs to this table
        // alone.
        engine.GetLog().Clear();
        ASSERT_TRUE(languages.SwitchLanguage(code)) << code;
        EXPECT_EQ(languages.GetText("PLAY"), "") << code;
        // The second request shows that a failed table is not reported again each time a text is
        // asked for.
        EXPECT_EQ(languages.GetText("PLAY"), "") << code << ", asked again";
        EXPECT_EQ(engine.GetLog().ErrorCount(), 1u) << code << ": one line for the table";
        EXPECT_TRUE(engine.GetLog().Contains(std::string("localization/") + code + ".json")) << code;
    }
}

// What Debian's command prints for `text` (one line each of its lines), or nothing without the command.
std::optional<std::string> FribidiCommand(const std::string& text, const BrindleTest::TempDir& dir) {
    const std::filesystem::path input = dir / "text.txt";
    std::ofstream(input, std::ios::binary) << text << "\n";
    // --nopad keeps fribidi from padding lines to the screen width and --nobreak from wrapping
    // them; either would add characters that the shaped text does not have.
    FILE* pipe = popen(("fribidi --nopad --nobreak '" + input.string() + "'").c_str(), "r");
    if (!pipe) return std::nullopt;
    std::string out;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
    // The exit code is known only after the pipe is closed. Output of a command that failed is
    // dropped, even if some of it was read.
    if (pclose(pipe) != 0) return std::nullopt;
    // Takes off only the one newline added to the input above, so line breaks within the text stay
    // and are compared.
    if (!out.empty() && out.back() == '\n') out.pop_back();
    return out;
}

TEST_F(LocalizationServiceTest, EveryPersianTextIsDrawnAsDebiansFribidiCommandShapesIt) {
    if (std::system("command -v fribidi >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "the fribidi command (Debian's libfribidi-bin, installed by scripts/setup) is missing";
    const LanguageTable* table = engine.Localization().Table(LanguageCode::FA);
    ASSERT_NE(table, nullptr);
    ASSERT_TRUE(table->loaded);
    const BrindleTest::TempDir dir;
    std::ifstream file(std::filesystem::path(BRINDLE_SOURCE_DIR) / "content/localization/FA.json");
    // The file is parsed again because the loaded table holds texts already shaped, while the
    // command needs them in their natural order.
    const nlohmann::json written = nlohmann::json::parse(file)["texts"];
    // Equal counts, together with the lookup of every written id below, mean the table has neither
    // a missing text nor an extra one.
    ASSERT_EQ(written.size(), table->texts.size());
    for (const auto& [id, natural] : written.items()) {
        const std::optional<std::string> expected = FribidiCommand(natural.get<std::string>(), dir);
        ASSERT_TRUE(expected.has_value()) << id;
        EXPECT_EQ(table->texts.at(id), *expected) << id;
    }
}

}  // namespace
