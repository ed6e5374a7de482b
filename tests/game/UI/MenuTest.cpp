// The menu scene "StartMenu" played through taps on its drawn buttons: the
// level grid's locks, a level picked and loaded, the language button and
// its logo, the rate question, the back key and the grid's scrolling.

#include <array>

#include "Platform/Render/Texture.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/ScrollView.h"
#include "UI/Btn_Level.h"
#include "UI/LoadingUI.h"
#include "game/UI/ScreenFixture.h"

namespace ScreenTest {
namespace {

using Dunro::Brindle::UI::Btn_Level;
using Dunro::Brindle::UI::LoadingUI;

constexpr const char* Grid = "UI/LevelsUI/Window/Grid";

// Play starts in the menu scene here, so each test sets the preferences it needs before opening
// the menu or the grid.
class MenuTest : public ScreenFixture {
protected:
    // Loads the scene at once, then runs a frame so its objects have started before anything is
    // looked up. It returns void because a failing ASSERT leaves the function it stands in.
    void OpenMenu() {
        ASSERT_TRUE(engine.Scenes().LoadNow("StartMenu"));
        Frames();
        ASSERT_NE(UIControl::Current(), nullptr);
    }
    void OpenGrid() {
        OpenMenu();
        ASSERT_TRUE(Tap("UI/StartUI/Play"));
        ASSERT_TRUE(Shown("UI/LevelsUI"));
    }
    // Level buttons are made in play order: the n-th child of the grid is button n + 1.
    GameObject& LevelButton(int number) {
        return Find(Grid).GetTransform().Children().at(static_cast<std::size_t>(number - 1))->Object();
    }
    // False means the button has no point to tap, as with button 70 while it lies below the
    // window. True means only that a press and release were sent: a locked button gives true as
    // well.
    bool TapLevel(int number) {
        const auto point = engine.GetUI().TapPoint(*LevelButton(number).GetComponent<Button>());
        if (!point) return false;
        Finger(*point);
        Lift();
        return true;
    }
    // Reads the lock's own active flag, so the answer holds for buttons scrolled out of the window
    // too.
    bool Locked(int number) {
        GameObject& button = LevelButton(number);
        return button.GetTransform().Find("Lock")->Object().ActiveSelf();
    }
    bool NumberShown(int number) { return LevelButton(number).GetTransform().Find("Number")->Object().ActiveSelf(); }
    // Fetched from the engine's content, because the menu scene has no GameControl to reach the
    // progress through.
    DataStorage& Progress() { return *engine.Content().GetAsset<DataStorage>("data/DataStorage"); }
    const std::string& SpriteOf(const std::string& path) { return Get<Image>(path).m_Sprite->Path(); }
    // One press: the key is down for a frame and up for a frame, so the next call counts as a new
    // press.
    void PressKey(Key key) {
        engine.GetInput().SetKey(key, true);
        Frames();
        engine.GetInput().SetKey(key, false);
        Frames();
    }
    // Moves the finger in equal steps and lifts it exactly at `to`, since the last factor is steps
    // / steps = 1. A drag of 400 in 4 steps moves 100 a step. With no steps the finger would lift
    // where it went down, which is a tap.
    void Drag(Vec2 from, Vec2 to, int steps) {
        Finger(from);
        for (int i = 1; i <= steps; ++i) Finger(from + (to - from) * (static_cast<float>(i) / steps));
        Lift();
    }
    ScrollView& Scroll() { return Get<ScrollView>("UI/LevelsUI/Window"); }
};

TEST_F(MenuTest, OnlyTheStartMenuShowsWhenTheSceneStarts) {
    OpenMenu();
    EXPECT_TRUE(Shown("UI/StartUI"));
    for (const char* hidden : {"UI/LevelsUI", "UI/LoadingUI", "UI/RateQuestionUI"}) EXPECT_FALSE(Shown(hidden));
    EXPECT_EQ(engine.GetLog().ErrorCount(), 0u);
}

// Stored numbers count from 0 and buttons from 1. A stored unlocked level of 5 therefore opens
// buttons 1 to 6, and a stored level of 2 makes button 3 the one that stands out.
struct GridCase {
    const char* name;
    int storedUnlocked;
    int lastUnlocked;
    int storedLevel;
    int nextButton;  // the one that stands out
};

class MenuGridTest : public MenuTest, public ::testing::WithParamInterface<GridCase> {};

TEST_P(MenuGridTest, ButtonsUpToTheUnlockedLevelShowTheirNumbers) {
    const GridCase& c = GetParam();
    engine.Preferences().SetInt("UnlockedLevelNumber", c.storedUnlocked);
    engine.Preferences().SetInt("LevelNumber", c.storedLevel);
    OpenGrid();
    ASSERT_EQ(Find(Grid).GetTransform().Children().size(), 70u);
    // Each button shows either its lock or its number, so both flags are checked against the same
    // limit.
    for (int number = 1; number <= 70; ++number) {
        const bool unlocked = number <= c.lastUnlocked;
        EXPECT_EQ(Locked(number), !unlocked) << "button " << number;
        EXPECT_EQ(NumberShown(number), unlocked) << "button " << number;
        // The standing-out button is tested for first because it is unlocked as well: with five
        // stored, button 6 meets both conditions and must have the level_next picture.
        const char* back = number == c.nextButton ? "textures/ui/level_next"
                           : unlocked             ? "textures/ui/level_unlocked"
                                                  : "textures/ui/level_locked";
        EXPECT_EQ(LevelButton(number).GetComponent<Image>()->m_Sprite->Path(), back) << "button " << number;
    }
    EXPECT_EQ(LevelButton(70).GetTransform().Find("Number")->Object().GetComponent<Text>()->m_Text, "70");
}

INSTANTIATE_TEST_SUITE_P(UI, MenuGridTest,
                         ::testing::Values(GridCase{"FreshProgress", 0, 1, 0, 1}, GridCase{"FiveUnlocked", 5, 6, 5, 6},
                                           // A level picked again from the grid is the one to play.
                                           GridCase{"EarlierLevelStored", 5, 6, 2, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

// Follows one tap through its stages: the level is saved, the loading screen appears, the load
// starts half a second later, the bar fills and the game scene takes over.
TEST_F(MenuTest, LevelButtonStoresItsLevelShowsLoadingAndLoadsHalfASecondLater) {
    engine.Preferences().SetInt("UnlockedLevelNumber", 5);
    OpenGrid();
    const std::size_t clicks = Played("Click");
    ASSERT_TRUE(TapLevel(4));
    EXPECT_EQ(Played("Click"), clicks + 1);
    EXPECT_EQ(Progress().LevelNumber, 3);
    // The default of -1 tells a missing key from a stored level, which may be 0.
    EXPECT_EQ(engine.Preferences().GetInt("LevelNumber", -1), 3) << "saved";
    EXPECT_TRUE(Shown("UI/LoadingUI")) << "at once";
    EXPECT_TRUE(Shown("UI/LevelsUI")) << "beneath the loading screen";
    // The tapped button hides itself, although the grid around it stays up.
    EXPECT_FALSE(LevelButton(4).ActiveSelf());
    const LoadingUI& loading = Get<LoadingUI>("UI/LoadingUI");
    EXPECT_EQ(loading.asyncOp, nullptr);
    // The half second is run in two halves, to see that the load has not begun after the first and
    // has after the second.
    RunSeconds(0.25);
    EXPECT_EQ(loading.asyncOp, nullptr) << "not before half a second";
    EXPECT_EQ(Get<Image>("UI/LoadingUI/Track/Bar").fillAmount, 0.0f);
    RunSeconds(0.25);
    ASSERT_NE(loading.asyncOp, nullptr);
    // Button 4 also loads the scene Level_1; which level is played comes from the stored number,
    // checked once the scene runs.
    EXPECT_EQ(loading.asyncOp->SceneName(), "Level_1");
    // The bar closes 1.2 x the frame time of its distance to the load's progress each frame.
    const Image& bar = Get<Image>("UI/LoadingUI/Track/Bar");
    float lastFill = bar.fillAmount;
    // At most 600 frames, ten seconds of play, so a load that never ends fails the assertion below
    // instead of hanging the test.
    for (int i = 0; i < 600 && engine.Scenes().ActiveSceneName() != "Level_1"; ++i) {
        // Read before the frame, as the bar's step is worked out from this value. From a fill of 0
        // towards a progress of 0.5, one frame adds 1/60 x 1.2 x 0.5 = 0.01.
        const float progress = loading.asyncOp->Progress();
        Frames(1, 1.0f / 60.0f);
        // The bar and the loading screen belong to the menu scene, so neither may be read after
        // the switch. lastFill is a copy and stays usable.
        if (engine.Scenes().ActiveSceneName() == "Level_1") break;
        EXPECT_NEAR(bar.fillAmount, lastFill + (1.0f / 60.0f) * 1.2f * (progress - lastFill), 1e-6f);
        EXPECT_LE(bar.fillAmount, loading.asyncOp->Progress());
        lastFill = bar.fillAmount;
    }
    EXPECT_GT(lastFill, 0.0f) << "the bar moved before the switch";
    ASSERT_EQ(engine.Scenes().ActiveSceneName(), "Level_1");
    Frames();
    ASSERT_NE(GameControl::Current(), nullptr);
    EXPECT_EQ(GameControl::Current()->m_DataStorage->LevelNumber, 3) << "the game scene plays level 4";
    EXPECT_EQ(engine.GetLog().ErrorCount(), 0u);
}

// With no stored progress only button 1 is unlocked, so button 2 serves as the locked one.
TEST_F(MenuTest, LockedButtonIsSilentAndChangesNothing) {
    OpenGrid();
    const std::size_t clicks = Played("Click");
    ASSERT_TRUE(TapLevel(2));
    // Longer than the half second before a load begins, so a load started by the tap would have
    // shown itself by now.
    RunSeconds(1.0);
    EXPECT_EQ(Played("Click"), clicks);
    EXPECT_EQ(Progress().LevelNumber, 0);
    EXPECT_EQ(engine.Preferences().GetInt("LevelNumber", -1), -1) << "nothing saved";
    EXPECT_FALSE(Shown("UI/LoadingUI"));
    EXPECT_TRUE(LevelButton(2).ActiveSelf());
    EXPECT_EQ(engine.Scenes().ActiveSceneName(), "StartMenu");
}

// The flag is checked straight after the tap, the logo only after a further frame. The second tap
// proves that the button switches back as well.
TEST_F(MenuTest, LanguageButtonTogglesPersianWithItsFlagAndLogo) {
    OpenMenu();
    EXPECT_EQ(SpriteOf("UI/StartUI/Logo"), "textures/ui/logo");
    ASSERT_TRUE(Tap("UI/StartUI/Language"));
    EXPECT_EQ(engine.Localization().CurrentLanguage(), LanguageCode::FA);
    EXPECT_EQ(SpriteOf("UI/StartUI/Language"), "textures/ui/flag_fa");
    Frames();
    EXPECT_EQ(SpriteOf("UI/StartUI/Logo"), "textures/ui/logo_fa");
    ASSERT_TRUE(Tap("UI/StartUI/Language"));
    EXPECT_EQ(engine.Localization().CurrentLanguage(), LanguageCode::EN);
    EXPECT_EQ(SpriteOf("UI/StartUI/Language"), "textures/ui/flag_en");
    Frames();
    EXPECT_EQ(SpriteOf("UI/StartUI/Logo"), "textures/ui/logo");
}

TEST_F(MenuTest, ExitAsksTheRateQuestionWhoseBackHidesItAndWhoseExitQuits) {
    OpenMenu();
    ASSERT_TRUE(Tap("UI/StartUI/Exit"));
    EXPECT_TRUE(Shown("UI/RateQuestionUI"));
    EXPECT_TRUE(Shown("UI/StartUI")) << "beneath the question";
    // Tap gives false for a covered button, though the start menu itself still counts as shown.
    EXPECT_FALSE(Tap("UI/StartUI/Play")) << "the question covers the menu";
    const std::size_t clicks = Played("Click");
    ASSERT_TRUE(Tap("UI/RateQuestionUI/Panel/Back"));
    EXPECT_EQ(Played("Click"), clicks + 1);
    EXPECT_FALSE(Shown("UI/RateQuestionUI"));
    EXPECT_TRUE(Shown("UI/StartUI"));
    // Checked before the second Exit, so that the quit request at the end can come only from the
    // question's own Exit button.
    EXPECT_FALSE(engine.App().QuitRequested());
    ASSERT_TRUE(Tap("UI/StartUI/Exit"));
    ASSERT_TRUE(Tap("UI/RateQuestionUI/Panel/Exit"));
    EXPECT_TRUE(engine.App().QuitRequested());
}

TEST_F(MenuTest, StoreAndRateButtonsOpenTheConfiguredPages) {
    OpenMenu();
    ASSERT_TRUE(Tap("UI/StartUI/Store"));
    EXPECT_EQ(engine.App().LastOpenedUrl(), "https://brindle.example.org/store");
    // The rate button sits in the rate question, which has to be opened through Exit first.
    ASSERT_TRUE(Tap("UI/StartUI/Exit"));
    ASSERT_TRUE(Tap("UI/RateQuestionUI/Panel/Rate"));
    EXPECT_EQ(engine.App().LastOpenedUrl(), "https://brindle.example.org/rate");
}

// Three presses walk from the grid to the start menu, to the question and back to the start menu.
// Both screens are checked after the first, since one press handled twice would open the question
// too.
TEST_F(MenuTest, BackKeyActsAsTheBackButtonOfTheScreenOnTop) {
    OpenGrid();
    PressKey(Key::Escape);
    EXPECT_FALSE(Shown("UI/LevelsUI")) << "the grid goes back";
    EXPECT_TRUE(Shown("UI/StartUI"));
    EXPECT_FALSE(Shown("UI/RateQuestionUI")) << "one screen a press";
    PressKey(Key::Escape);
    EXPECT_TRUE(Shown("UI/RateQuestionUI")) << "the start menu asks the question";
    PressKey(Key::Escape);
    EXPECT_FALSE(Shown("UI/RateQuestionUI")) << "the question goes back";
    EXPECT_TRUE(Shown("UI/StartUI"));
    EXPECT_FALSE(engine.App().QuitRequested());
}

TEST_F(MenuTest, GridScrollsByDragWithAFlingThatStopsAtTheEnd) {
    OpenGrid();
    EXPECT_FALSE(TapLevel(70)) << "below the window at first";
    EXPECT_EQ(Scroll().Position(), 0.0f);
    const std::size_t clicks = Played("Click");
    // Up from button 1: the press began on a button, and the drag takes it over.
    const Vec2 start = *engine.GetUI().TapPoint(*LevelButton(1).GetComponent<Button>());
    Drag(start, start + Vec2{0.0f, 400.0f}, 4);
    EXPECT_EQ(Played("Click"), clicks) << "a drag clicks nothing";
    EXPECT_FALSE(Shown("UI/LoadingUI"));
    // Kept to show that the position still grows after the finger has lifted.
    const float released = Scroll().Position();
    EXPECT_GT(released, 0.0f);
    EXPECT_GT(Scroll().Velocity(), 0.0f) << "the fling goes on";
    Frames();
    EXPECT_GT(Scroll().Position(), released);
    RunSeconds(10.0);
    EXPECT_EQ(Scroll().Velocity(), 0.0f) << "and stops";
    EXPECT_LE(Scroll().Position(), Scroll().MaxPosition());
    // A long drag reaches the last row, and stops there.
    for (int i = 0; i < 6 && Scroll().Position() < Scroll().MaxPosition(); ++i)
        Drag(Vec2{540.0f, 500.0f}, Vec2{540.0f, 1500.0f}, 2);
    RunSeconds(10.0);
    // Exact equality holds only if the position is clamped to its limit, with no overshoot left
    // after the fling.
    EXPECT_EQ(Scroll().Position(), Scroll().MaxPosition());
    EXPECT_FALSE(TapLevel(1)) << "scrolled out of the window";
    EXPECT_TRUE(TapLevel(70)) << "in the window now (and locked: nothing happens)";
    EXPECT_FALSE(Shown("UI/LoadingUI"));
}

}  // namespace
}  // namespace ScreenTest
