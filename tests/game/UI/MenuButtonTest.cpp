// The in-game back button and the pre-level exit leave for the menu scene at
// once, after the click and the question for an interstitial: the scene
// that runs afterwards is the menu. The game's content has no menu scene
// yet, so these run on the game's content with a small one beside it.

#include <filesystem>
#include <fstream>

#include "e2e/TempDir.h"
#include "game/UI/ScreenFixture.h"

namespace ScreenTest {
namespace {

namespace fs = std::filesystem;

// A content tree of links to every folder and scene of content/, and a menu
// scene of one object where the content has none. Built once, removed at exit.
const std::string& ContentWithMenuScene() {
    static const BrindleTest::TempDir root;
    static const std::string path = [] {
        const fs::path content = BRINDLE_SOURCE_DIR "/content";
        for (const fs::directory_entry& entry : fs::directory_iterator(content))
            if (entry.path().filename() != "scenes")
                fs::create_directory_symlink(entry.path(), root / entry.path().filename());
        fs::create_directory(root / "scenes");
        for (const fs::directory_entry& scene : fs::directory_iterator(content / "scenes"))
            fs::create_symlink(scene.path(), root / "scenes" / scene.path().filename());
        if (!fs::exists(root / "scenes/StartMenu.json"))
            std::ofstream(root / "scenes/StartMenu.json") << R"({"objects": [{"name": "MenuStandIn"}]})";
        return root.Path().string();
    }();
    return path;
}

struct MenuCase {
    const char* name;
    bool inLevel;
    const char* button;
};

class MenuButtonTest : public ScreenFixture, public ::testing::WithParamInterface<MenuCase> {
protected:
    MenuButtonTest() : ScreenFixture(ContentWithMenuScene().c_str()) {}
};

TEST_P(MenuButtonTest, LeavesForTheMenuSceneAtOnce) {
    const MenuCase& c = GetParam();
    StartGame();
    if (c.inLevel) StartLevel();
    const std::size_t clicks = Played("Click");
    ASSERT_TRUE(Tap(c.button));
    EXPECT_EQ(Played("Click"), clicks + 1);
    EXPECT_EQ(engine.GetLog().Count("[Zefa Hub] Interstitial ad has not been cached."), 1u);
    Frames();
    EXPECT_EQ(engine.Scenes().ActiveSceneName(), "StartMenu");
    EXPECT_NE(engine.ActiveScene().Find("MenuStandIn"), nullptr) << "the menu runs";
    EXPECT_EQ(GameControl::Current(), nullptr) << "the game scene has gone";
    EXPECT_EQ(engine.GetLog().ErrorCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(UI, MenuButtonTest,
                         ::testing::Values(MenuCase{"InGameBack", true, "UI/InGameUI/Back"},
                                           MenuCase{"PreLevelExit", false, "UI/LevelStartUI/Btn_Exit"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ScreenTest
