// The in-game display, in the real game scene: hearts and gold-bar slots,
// the coins with the level's own, the joystick under the finger, and the
// skip button without internet.

#include "Gameplay/TouchControl.h"
#include "Platform/Animation/Animator.h"
#include "Platform/UI/RectTransform.h"
#include "UI/InGameUI.h"
#include "game/UI/ScreenFixture.h"

namespace ScreenTest {
namespace {

using Dunro::Brindle::UI::InGameUI;

// Puts values into the progress store, the player and the touch input, runs frames, and reads back
// the colours, scales, positions and texts the display made of them. Tests built on InGameUITest
// begin inside a running level; the one that must act before the level starts uses the bare
// ScreenFixture. The timed tests count whole frames, so they can check the last frame before a
// deadline and then the deadline itself.
constexpr const char* Display = "UI/InGameUI";

void ExpectNear(Vec2 actual, Vec2 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
}

class InGameUITest : public ScreenFixture {
protected:
    // A fatal failure here keeps the test body from running, so no test reads a display that never
    // came up.
    void SetUp() override {
        StartGame();
        StartLevel();
        ASSERT_TRUE(Shown(Display));
    }
    InGameUI& Hud() { return Get<InGameUI>(Display); }
};

struct SlotCase {
    const char* name;
    int goldBars;
    int lives;
};

class InGameSlotTest : public InGameUITest, public ::testing::WithParamInterface<SlotCase> {};

TEST_P(InGameSlotTest, HeldGoldBarsAndRemainingLivesAreWhiteTheRestDim) {
    const SlotCase& c = GetParam();
    Store().GoldBar = c.goldBars;
    Player::CurrentPlayer()->m_PlayerLife = c.lives;
    Frames();
    for (int i = 0; i < 3; ++i) {
        const Image& slot = *Hud().m_GoldBars[static_cast<std::size_t>(i)];
        // Slots fill from index 0: with one gold bar and two lives, slot 0 is white at scale 1.2,
        // slots 1 and 2 are dim at 1.0, and hearts 0 and 1 are white.
        const bool held = i < c.goldBars;
        EXPECT_EQ(slot.Color(), held ? InGameUI::Filled : InGameUI::Empty) << "gold bar " << i;
        EXPECT_FLOAT_EQ(slot.GetTransform().LocalScale().x, held ? 1.2f : 1.0f) << "gold bar " << i;
        EXPECT_EQ(slot.GetTransform().LocalScale().x, slot.GetTransform().LocalScale().z);
        const Image& heart = *Hud().m_Hearts[static_cast<std::size_t>(i)];
        EXPECT_EQ(heart.Color(), i < c.lives ? InGameUI::Filled : InGameUI::Empty) << "heart " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(UI, InGameSlotTest,
                         ::testing::Values(SlotCase{"NoGoldFullLife", 0, 3}, SlotCase{"OneGoldTwoLives", 1, 2},
                                           SlotCase{"TwoGoldLastLife", 2, 1}, SlotCase{"AllGoldLastLife", 3, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(InGameUITest, CoinLabelAddsTheCoinsOfTheRunningLevel) {
    Store().Coin = 250;
    Store().LevelCoin = 0;
    Frames();
    EXPECT_EQ(TextOf("UI/InGameUI/CoinPanel/CoinAmount"), "250");
    // Only the level's own count changes, so the label must move from 250 to 250 + 17 = 267.
    Store().LevelCoin = 17;
    Frames();
    EXPECT_EQ(TextOf("UI/InGameUI/CoinPanel/CoinAmount"), "267");
}

TEST_F(InGameUITest, JoystickGrowsUnderTheFingerAndShrinksAfterItWhereTheTouchInputSays) {
    engine.GetInput().SetScreenSize(540, 960);
    const RectTransform& back = *Hud().JoystickBack;
    const RectTransform& front = *Hud().JoystickFront;
    EXPECT_EQ(front.GetTransform().LocalScale(), Vec3{0.0f});

    const Touch down{1, Vec2{270.0f, 240.0f}};
    engine.GetInput().SetTouches(&down, 1);
    Frames(1, 1.0f / 60.0f);
    // A sixth of the way per frame at 60 frames a second.
    EXPECT_NEAR(front.GetTransform().LocalScale().x, 1.0f / 6.0f, 1e-5f);
    EXPECT_NEAR(back.GetTransform().LocalScale().y, 1.0f / 6.0f, 1e-5f);
    const Touch moved{1, Vec2{300.0f, 260.0f}};
    engine.GetInput().SetTouches(&moved, 1);
    Frames(30, 1.0f / 60.0f);
    // If each frame covers a sixth of the distance left, the 31 frames so far give 1 - (5/6)^31,
    // about 0.997.
    EXPECT_GT(front.GetTransform().LocalScale().x, 0.99f);
    // Pixels of a half-size screen to the display's units: twice as far.
    const TouchControl& touch = *TouchControl::CurrentTouchControl();
    ExpectNear(front.m_AnchoredPosition, Vec2{600.0f, 520.0f}, "knob under the finger");
    ExpectNear(back.m_AnchoredPosition, 2.0f * Vec2{touch.InitPosition()}, "base where the touch input anchors");

    // An empty touch list lifts the finger. One frame later the scale should be near 0.997 x 5/6 =
    // 0.83, between the two bounds below.
    engine.GetInput().SetTouches(nullptr, 0);
    Frames(1, 1.0f / 60.0f);
    const float shrinking = front.GetTransform().LocalScale().x;
    EXPECT_LT(shrinking, 0.99f);
    EXPECT_GT(shrinking, 0.8f) << "smoothly, not at once";
    Frames(60, 1.0f / 60.0f);
    EXPECT_LT(back.GetTransform().LocalScale().x, 0.01f);
    ExpectNear(back.m_AnchoredPosition, 2.0f * Vec2{touch.InitPosition()}, "placed also while no finger is down");
}

TEST_F(InGameUITest, ShootHintWaitsForTheEndOfTheTrack) {
    EXPECT_FALSE(Shown("UI/InGameUI/ShootHint"));
    // No frame runs between the calls and the checks, so the hint must change within each handler,
    // not at a later update.
    GameControl::Current()->HandlePlayerEndRunning();
    EXPECT_TRUE(Shown("UI/InGameUI/ShootHint"));
    GameControl::Current()->HandlePlayerShot();
    EXPECT_FALSE(Shown("UI/InGameUI/ShootHint"));
}

class InGameStartTest : public ScreenFixture {};

TEST_F(InGameStartTest, TheShootHintIsHiddenWhenTheDisplayStartsHoweverItWasLeft) {
    StartGame();
    // Switched on before the display starts, so the check below proves that the start puts the
    // hint out and does not merely find it hidden.
    Find("UI/InGameUI/ShootHint").SetActive(true);
    StartLevel();
    ASSERT_TRUE(Shown(Display));
    EXPECT_FALSE(Shown("UI/InGameUI/ShootHint"));
}

TEST_F(InGameUITest, TwoSkipsOfflineOneSecondApartShowTheMessageOnceAndHideItThreeSecondsAfterTheFirst) {
    Offline();
    const std::size_t clicks = Played("Click");
    ASSERT_TRUE(Tap("UI/InGameUI/Skip"));
    const double firstRequest = engine.GetTime().Clock();
    EXPECT_TRUE(Shown("UI/NoNetworkUI"));
    RunSeconds(1.0 - Frame);
    ASSERT_TRUE(Tap("UI/InGameUI/Skip"));
    EXPECT_EQ(Played("Click"), clicks + 2);
    // Steps only while the next frame would still end before three seconds; the 1e-9 keeps
    // rounding in the clock from adding a frame too many.
    while (engine.GetTime().Clock() + Frame < firstRequest + 3.0 - 1e-9) {
        Frames();
        ASSERT_TRUE(Shown("UI/NoNetworkUI")) << "at " << engine.GetTime().Clock();
    }
    Frames();
    EXPECT_FALSE(Shown("UI/NoNetworkUI")) << "the first request's hide, 3 s after it";
    // Runs past four seconds after the first tap, about when a hide counted from the second
    // request would fall due.
    RunSeconds(2.0);
    EXPECT_FALSE(Shown("UI/NoNetworkUI"));
    EXPECT_EQ(GameControl::Current()->m_GameState, GameControl::State_Gameplay) << "nothing else happened";
}

TEST_F(InGameUITest, SkipOnlineWithoutAVideoReadyDoesNothingButTheClickAndTheRewardGoesToThisScreen) {
    Online();
    ASSERT_TRUE(Tap("UI/InGameUI/Skip"));
    EXPECT_FALSE(Shown("UI/NoNetworkUI"));
    // The owner is set even though no video is ready, and it must be this display.
    EXPECT_EQ(engine.Ads().RewardedVideoOwner(), &Hud());
    EXPECT_EQ(GameControl::Current()->m_GameState, GameControl::State_Gameplay);
}

TEST_F(InGameUITest, RestartPlaysTheTransitionAndReloadsTheSameLevelOneSecondLater) {
    ASSERT_TRUE(Tap("UI/InGameUI/Restart"));
    EXPECT_EQ(Get<Animator>("UI/Transition").TriggerCount("TransitionOut"), 1);
    // Stops one frame short of the second, so that the single frame run next must be the one that
    // brings the reload.
    RunSeconds(1.0 - Frame);
    EXPECT_TRUE(Shown(Display)) << "not yet reloaded";
    RunSeconds(Frame);
    EXPECT_FALSE(Shown(Display)) << "reloaded";
    Frames();
    EXPECT_EQ(GameControl::Current()->m_GameState, GameControl::State_Start);
    EXPECT_TRUE(Shown("UI/LevelStartUI"));
    EXPECT_FALSE(Shown(Display));
}

}  // namespace
}  // namespace ScreenTest
