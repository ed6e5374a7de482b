#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Backends/Sdl/WindowFileReaders.h"
#include "Platform/Content/ContentFileCheck.h"
#include "Platform/Content/PlatformTypes.h"
#include "Platform/Render/Mesh.h"
#include "unit/Content/ContentFixture.h"

namespace ContentTest {
namespace {

namespace fs = std::filesystem;

// The fixture tree's first scene: the one the game would start in.
constexpr std::string_view FirstScene = "Level";

fs::path FixtureTree() { return fs::path(BRINDLE_SOURCE_DIR) / "tests" / "fixtures" / "content"; }

// The check runs over a copy of the fixture tree, so a case may break it.
class ContentCheckTest : public ContentFixture {
protected:
    ContentCheckTest() { Platform::RegisterPlatformTypes(engine.Registry()); }
    void CopyFixtureTree() { fs::copy(FixtureTree(), root, fs::copy_options::recursive); }
    // The whole check, files and all, as `brindle --check-content` runs it.
    std::optional<std::string> CheckEverything() {
        return Platform::CheckContent(engine, FirstScene, Platform::WindowFileReaders());
    }
};

TEST_F(ContentCheckTest, PassesOnTheFixtureTreeAndKeepsWhatItLoaded) {
    CopyFixtureTree();
    EXPECT_EQ(CheckEverything(), std::nullopt);
    EXPECT_EQ(log().ErrorCount(), 0u);

    // Everything is kept: nothing is read again after the files are gone.
    fs::remove_all(root);
    EXPECT_NE(content().GetScene("Level"), nullptr);
    const Platform::SceneTemplate* menu = content().GetScene("Menu");
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->roots.back()->GetComponent<Door>()->m_NextScene, "Level");
    EXPECT_NE(content().GetPrefab("prefabs/effects/Sparkle"), nullptr);
    EXPECT_NE(content().GetAsset<Palette>("data/Colors"), nullptr);
    EXPECT_EQ(log().ErrorCount(), 0u);
}

struct Break {
    const char* name;
    std::vector<std::pair<std::string, std::string>> files;  // overwritten in the copy
    std::string expected;                                    // the start of the message, after the copy's root
    std::vector<std::string> removed = {};                   // content paths taken out of the copy
    std::vector<std::string> folders = {};                   // content paths made folders in the copy
};

void PrintTo(const Break& broken, std::ostream* out) { *out << broken.name; }

// A mesh of as many triangles as a mesh may have.
std::string LargestMesh() {
    std::string triangles = "0,1,2";
    for (std::size_t i = 1; i < Platform::Mesh::MaxTriangles; ++i) triangles += ",0,1,2";
    return R"({"asset": "Mesh", "fields": {"submeshes": [{"positions": [0,0,0, 1,0,0, 0,1,0], "triangles": [)" +
           triangles + "]}]}}";
}

// A scene whose renderers name `count` meshes of the largest kind, Big0 on.
std::vector<std::pair<std::string, std::string>> SceneOfLargestMeshes(int count) {
    std::vector<std::pair<std::string, std::string>> files;
    std::string objects;
    for (int i = 0; i < count; ++i) {
        const std::string mesh = "Big" + std::to_string(i);
        files.emplace_back("meshes/" + mesh, LargestMesh());
        objects += std::string(i ? ", " : "") + R"({"name": ")" + mesh +
                   R"(", "components": [{"type": "MeshRenderer", "fields": {"mesh": ")" + mesh + R"("}}]})";
    }
    files.emplace_back("scenes/Menu", R"({"objects": [)" + objects + "]}");
    return files;
}

const Break Breaks[] = {
    // Gold (items/) is checked before prefabs/ and needs the coin: the check
    // still names the file to fix.
    {"PrefabNeededByAnEarlierAsset",
     {{"prefabs/Coin", R"({"object": {"name": "Coin", "components": [{"type": "Coyn"}]}})"}},
     R"(/prefabs/Coin.json: Coin: components[0]: unknown component type "Coyn")"},
    {"SceneWithBadJson",
     {{"scenes/Menu", "{\"objects\": [ {\"name\": \"Half\", "}},
     "/scenes/Menu.json: line 1, column 31: bad JSON: "},
    {"NoFirstScene", {}, "/scenes/Level.json: no such file", {"scenes/Level"}},
    {"FirstSceneIsAFolder", {}, "/scenes/Level.json: a folder, not a file", {"scenes/Level"}, {"scenes/Level"}},
    // Checked before the rest: whatever else is there, the game cannot start.
    {"BadFirstSceneAmongOtherFaults",
     {{"scenes/Level", "{"}, {"data/Colors", "{"}},
     "/scenes/Level.json: line 1, column 1: bad JSON: "},
    {"NamedSceneMissing",
     {{"scenes/Menu",
       R"({"objects": [{"name": "Play", "components": [{"type": "Door", "fields": {"m_NextScene": "Levle"}}]}]})"}},
     R"(/scenes/Menu.json: Play: m_NextScene: the scene "Levle" did not load: )"},
    {"NamedSceneIsAFolder",
     {{"scenes/Menu",
       R"({"objects": [{"name": "Play", "components": [{"type": "Door", "fields": {"m_NextScene": "Shop"}}]}]})"}},
     R"(/scenes/Menu.json: Play: m_NextScene: the scene "Shop" did not load: )",
     {},
     {"scenes/Shop"}},
    {"SceneNameWithAFolder",
     {{"scenes/Menu",
       R"({"objects": [{"name": "Play", "components": [{"type": "Door", "fields": {"m_NextScene": "../Level"}}]}]})"}},
     R"(/scenes/Menu.json: Play: m_NextScene: the scene name "../Level" cannot contain '/')"},
    // Each mesh is within its budget; together they are more than a phone keeps for a scene.
    {"SceneOverItsTriangles", SceneOfLargestMeshes(6),
     "/scenes/Menu.json: its renderers name 6 meshes of 120000 triangles in all; a scene may have at most 100000"},
    {"FirstInSortedOrder",
     {{"scenes/Menu", "{"}, {"data/Colors", R"({"asset": "Palette", "fields": {"m_Colours": []}})"}},
     R"(/data/Colors.json: field "m_Colours" is not a field of Palette)"},
};

class ContentCheckBreakTest : public ContentCheckTest, public ::testing::WithParamInterface<Break> {};

TEST_P(ContentCheckBreakTest, FailsOnABrokenCopyNamingTheFileToFix) {
    CopyFixtureTree();
    for (const auto& [path, text] : GetParam().files) Write(path, text);
    for (const std::string& path : GetParam().removed) fs::remove(root / (path + ".json"));
    for (const std::string& path : GetParam().folders) fs::create_directories(root / (path + ".json"));
    const std::optional<std::string> error = CheckEverything();
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->rfind(root.generic_string() + GetParam().expected, 0), 0u) << *error;
    EXPECT_EQ(error->find('\n'), std::string::npos) << "one line";
}

INSTANTIATE_TEST_SUITE_P(Content, ContentCheckBreakTest, ::testing::ValuesIn(Breaks),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ContentCheckTest, SkipsTextTablesAndFilesThatAreNotContent) {
    CopyFixtureTree();
    Write("localization/FA", "this is read by the text tables, not the content check");
    EXPECT_EQ(content().CheckAll(FirstScene), std::nullopt);
}

TEST_F(ContentCheckTest, FailsOnAnEmptyFolder) {
    const std::optional<std::string> error = content().CheckAll(FirstScene);
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(*error, root.generic_string() + "/scenes/Level.json: no such file");
}

TEST(ContentCheckWithoutFolder, SaysTheFolderIsMissing) {
    Platform::EngineSettings settings;
    settings.echoLog = false;
    settings.contentRoot = fs::temp_directory_path() / "brindle-no-such-content-folder";
    Platform::Engine engine(settings);
    const std::optional<std::string> error = engine.Content().CheckAll(FirstScene);
    ASSERT_TRUE(error.has_value());
    EXPECT_NE(error->find("no content folder"), std::string::npos) << *error;
}

}  // namespace
}  // namespace ContentTest
