#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "unit/Content/ContentFixture.h"

namespace ContentTest {
namespace {

namespace fs = std::filesystem;

fs::path FixtureTree() { return fs::path(BRINDLE_SOURCE_DIR) / "tests" / "fixtures" / "content"; }

// The check runs over a copy of the fixture tree, so a case may break it.
class ContentCheckTest : public ContentFixture {
protected:
    void CopyFixtureTree() { fs::copy(FixtureTree(), root, fs::copy_options::recursive); }
};

TEST_F(ContentCheckTest, PassesOnTheFixtureTreeAndKeepsWhatItLoaded) {
    CopyFixtureTree();
    EXPECT_EQ(content().CheckAll(), std::nullopt);
    EXPECT_EQ(log().ErrorCount(), 0u);

    // Everything is kept: nothing is read again after the files are gone.
    fs::remove_all(root);
    EXPECT_NE(content().GetScene("Level"), nullptr);
    EXPECT_NE(content().GetScene("Menu"), nullptr);
    EXPECT_NE(content().GetPrefab("prefabs/effects/Sparkle"), nullptr);
    EXPECT_NE(content().GetAsset<Palette>("data/Colors"), nullptr);
    EXPECT_EQ(log().ErrorCount(), 0u);
}

struct Break {
    const char* name;
    std::vector<std::pair<std::string, std::string>> files;  // overwritten in the copy
    std::string expected;                                    // the start of the message, after the copy's root
};

void PrintTo(const Break& broken, std::ostream* out) { *out << broken.name; }

const Break Breaks[] = {
    // Gold (items/) is checked before prefabs/ and needs the coin: the check
    // still names the file to fix.
    {"PrefabNeededByAnEarlierAsset",
     {{"prefabs/Coin", R"({"object": {"name": "Coin", "components": [{"type": "Coyn"}]}})"}},
     R"(/prefabs/Coin.json: Coin: components[0]: unknown component type "Coyn")"},
    {"SceneWithBadJson",
     {{"scenes/Menu", "{\"objects\": [ {\"name\": \"Half\", "}},
     "/scenes/Menu.json: line 1, column 31: bad JSON: "},
    {"FirstInSortedOrder",
     {{"scenes/Menu", "{"}, {"data/Colors", R"({"asset": "Palette", "fields": {"m_Colours": []}})"}},
     R"(/data/Colors.json: field "m_Colours" is not a field of Palette)"},
};

class ContentCheckBreakTest : public ContentCheckTest, public ::testing::WithParamInterface<Break> {};

TEST_P(ContentCheckBreakTest, FailsOnABrokenCopyNamingTheFileToFix) {
    CopyFixtureTree();
    for (const auto& [path, text] : GetParam().files) Write(path, text);
    const std::optional<std::string> error = content().CheckAll();
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->rfind(root.generic_string() + GetParam().expected, 0), 0u) << *error;
    EXPECT_EQ(error->find('\n'), std::string::npos) << "one line";
}

INSTANTIATE_TEST_SUITE_P(Content, ContentCheckBreakTest, ::testing::ValuesIn(Breaks),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ContentCheckTest, SkipsTextTablesAndFilesThatAreNotContent) {
    CopyFixtureTree();
    Write("localization/FA", "this is read by the text tables, not the content check");
    EXPECT_EQ(content().CheckAll(), std::nullopt);
}

TEST(ContentCheckWithoutFolder, SaysTheFolderIsMissing) {
    Platform::EngineSettings settings;
    settings.echoLog = false;
    settings.contentRoot = fs::temp_directory_path() / "brindle-no-such-content-folder";
    Platform::Engine engine(settings);
    const std::optional<std::string> error = engine.Content().CheckAll();
    ASSERT_TRUE(error.has_value());
    EXPECT_NE(error->find("no content folder"), std::string::npos) << *error;
}

}  // namespace
}  // namespace ContentTest
