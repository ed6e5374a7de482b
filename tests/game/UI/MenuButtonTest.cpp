// The in-game back button and the pre-level exit leave for the menu scene at
// once, after the click and the question for an interstitial: the scene
// that runs afterwards is the menu, with its start menu showing.

#include "game/UI/ScreenFixture.h"

namespace ScreenTest {
namespace {

struct MenuCase {
    const char* name;
    bool inLevel;
    const char* button;
};

class MenuButtonTest : public ScreenFixture, public ::testing::WithParamInterface<MenuCase> {};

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
    ASSERT_NE(UIControl::Current(), nullptr);
    EXPECT_TRUE(Shown("UI/StartUI")) << "the menu runs";
    EXPECT_EQ(GameControl::Current(), nullptr) << "the game scene has gone";
    EXPECT_EQ(engine.GetLog().ErrorCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(UI, MenuButtonTest,
                         ::testing::Values(MenuCase{"InGameBack", true, "UI/InGameUI/Back"},
                                           MenuCase{"PreLevelExit", false, "UI/LevelStartUI/Btn_Exit"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ScreenTest
