// The win screen in the real game scene: the coin count one a frame, the
// three gold bars and the reward boxes, the interstitial after every 4th
// level, continue to the next level, and the video offline.

#include "Data/Items.h"
#include "Gameplay/FinishLine.h"
#include "Platform/Animation/Animator.h"
#include "UI/WinUI.h"
#include "game/UI/ScreenFixture.h"

namespace ScreenTest {
namespace {

using Dunro::Brindle::UI::WinUI;

constexpr const char* Reward = "UI/WinUI/Panel/Reward";
constexpr const char* Continue = "UI/WinUI/Panel/Continue";
constexpr const char* NotCached = "[Zefa Hub] Interstitial ad has not been cached.";

class WinUITest : public ScreenFixture {
protected:
    // A won level with these coins and gold bars; the win screen is shown,
    // its set-up done, and has not run a step yet.
    void Win(int levelCoins, int goldBars, int levelNumber = 0) {
        engine.Preferences().SetInt("LevelNumber", levelNumber);
        StartGame();
        StartLevel();
        Store().LevelCoin = levelCoins;
        Store().GoldBar = goldBars;
        WinLevel();
        ASSERT_TRUE(Shown("UI/WinUI"));
    }
    WinUI& Screen() { return Get<WinUI>("UI/WinUI"); }
    int GoldShown() {
        int shown = 0;
        for (const Image* gold : Screen().m_GoldImages) shown += gold->Object().ActiveSelf() ? 1 : 0;
        return shown;
    }
};

TEST_F(WinUITest, NoCoinsShowPlusZeroOnTheFirstFrame) {
    Win(0, 0);
    Frames();
    EXPECT_EQ(TextOf(Reward), "+ 0");
    EXPECT_EQ(Screen().m_State, WinUI::State_Counted);
}

TEST_F(WinUITest, OneHundredAndFiftyCoinsTakeOneHundredAndFiftyFrames) {
    Win(150, 0);
    Frames(149);
    EXPECT_EQ(TextOf(Reward), "+ 149");
    EXPECT_EQ(Screen().m_State, WinUI::State_Counting);
    Frames();
    EXPECT_EQ(TextOf(Reward), "+ 150");
    EXPECT_EQ(Screen().m_State, WinUI::State_Counted);
    Frames(3);
    EXPECT_EQ(TextOf(Reward), "+ 150");
    EXPECT_EQ(TextOf("UI/WinUI/CoinPanel/CoinAmount"), std::to_string(Store().Coin)) << "the banked coins";
}

TEST_F(WinUITest, ThreeGoldBarsAppearOneOneAndAHalfAndTwoSecondsAfterTheCountAndContinueOpensTheBoxes) {
    Win(4, 3);
    Frames(4);
    ASSERT_EQ(Screen().m_State, WinUI::State_Counted);
    EXPECT_EQ(GoldShown(), 0);
    const std::size_t picks = Played("Pick1");
    const int expected[] = {0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3};  // a frame is 1/8 s
    for (std::size_t frame = 0; frame < std::size(expected); ++frame) {
        Frames();
        EXPECT_EQ(GoldShown(), expected[frame]) << "frame " << frame + 1 << " after the count";
    }
    EXPECT_EQ(Played("Pick1"), picks + 3);
    Store().LevelCoin += 2;  // a coin that landed after the count
    RunSeconds(3.0);
    EXPECT_EQ(TextOf(Reward), "+ 6") << "counted on";
    EXPECT_EQ(Played("Pick1"), picks + 3) << "the gold bars show once";
    EXPECT_EQ(engine.GetLog().Count("m_GoldImages"), 0u) << "no fourth gold bar is asked for";

    const std::size_t clicks = Played("Click");
    ASSERT_TRUE(Tap(Continue));
    EXPECT_EQ(Played("Click"), clicks + 1);
    EXPECT_EQ(Store().GoldBar, 0);
    EXPECT_EQ(engine.Preferences().GetInt("GoldBar", -1), 0);
    EXPECT_FALSE(engine.Preferences().HasUnflushedChanges()) << "saved before the boxes open";
    EXPECT_TRUE(Shown("UI/RandomRewardUI"));
    EXPECT_FALSE(Shown("UI/WinUI"));
    GameControl* flow = GameControl::Current();
    RunSeconds(2.0);
    EXPECT_EQ(GameControl::Current(), flow) << "no reload: the boxes wait";
    EXPECT_EQ(flow->m_GameState, GameControl::State_End);
}

TEST_F(WinUITest, TwoGoldBarsShowNoGoldAndContinueGoesToTheNextLevelOneSecondLater) {
    Win(10, 2);
    Frames(10);
    RunSeconds(2.5);
    EXPECT_EQ(GoldShown(), 0);
    ASSERT_TRUE(Tap(Continue));
    EXPECT_EQ(Get<Animator>("UI/Transition").TriggerCount("TransitionOut"), 1);
    RunSeconds(1.0);
    Frames();  // the new scene starts
    EXPECT_EQ(GameControl::Current()->m_GameState, GameControl::State_Start);
    EXPECT_EQ(GameControl::Current()->m_LevelNumber, 1);
    EXPECT_EQ(Store().GoldBar, 2) << "kept for the levels to come";
    EXPECT_FALSE(Shown("UI/WinUI"));
}

// A coin counts when it lands, half a second after it is picked up: a coin
// picked up beyond the finish line `pickedUp` seconds after the shot lands
// after the bank (2 s after the shot), before the win screen (5 s), or after
// the screen's count of the level's 30 coins (30 frames from 5 s). The count
// and the coins kept agree, saved within half a second or as the scene goes.
struct LateCoinCase {
    const char* name;
    double pickedUp;
    bool leaveAtOnce;
};

class LateCoinTest : public WinUITest, public ::testing::WithParamInterface<LateCoinCase> {};

TEST_P(LateCoinTest, EveryCoinTheWinScreenCountsIsKept) {
    const LateCoinCase& c = GetParam();
    StartGame();
    StartLevel();
    Player::CurrentPlayer()->m_PlayerState = Player::State_Start;  // he waits where he is
    Store().Coin = 100;
    Store().LevelCoin = 30;
    GameControl& flow = *GameControl::Current();
    flow.HandlePlayerShot();
    RunSeconds(c.pickedUp);
    const Vec3 beyondTheFinish = flow.m_FinishLine->GetTransform().Position() + Vec3{0.0f, 1.0f, 2.0f};
    engine.Instantiate(*flow.m_Items->m_PickupTemplate_Coin, beyondTheFinish, Quat(1.0f, 0.0f, 0.0f, 0.0f));
    RunSeconds(0.5);  // picked up in the next frame, in flight for the four after it
    EXPECT_EQ(Store().LevelCoin, 30) << "still in flight";
    Frames();
    ASSERT_EQ(Store().LevelCoin, 40) << "landed";
    if (c.leaveAtOnce) {
        engine.Scenes().LoadScene("Level_1");
        Frames();
        EXPECT_EQ(engine.Preferences().GetInt("Coin"), 140) << "saved as the scene went";
        return;
    }
    RunSeconds(12.0 - c.pickedUp);
    EXPECT_EQ(TextOf(Reward), "+ 40");
    EXPECT_EQ(TextOf("UI/WinUI/CoinPanel/CoinAmount"), "140");
    EXPECT_EQ(Store().Coin, 140);
    EXPECT_EQ(engine.Preferences().GetInt("Coin"), 140);
    EXPECT_EQ(engine.Preferences().GetInt("LevelNumber"), 1) << "the level advanced once";
}

INSTANTIATE_TEST_SUITE_P(UI, LateCoinTest,
                         ::testing::Values(LateCoinCase{"LandingAfterTheBank", 1.75, false},
                                           LateCoinCase{"LandingBeforeTheWinScreen", 3.0, false},
                                           LateCoinCase{"LandingAfterTheCount", 9.5, false},
                                           LateCoinCase{"LandingAsTheSceneGoes", 9.5, true}),
                         [](const auto& info) { return std::string(info.param.name); });

struct InterstitialCase {
    const char* name;
    int wonLevel;
    bool asks;
};

class WinInterstitialTest : public WinUITest, public ::testing::WithParamInterface<InterstitialCase> {};

TEST_P(WinInterstitialTest, AsksForAnInterstitialAfterEveryFourthLevel) {
    const InterstitialCase& c = GetParam();
    Win(0, 0, c.wonLevel);
    Frames();
    EXPECT_EQ(engine.GetLog().Count(NotCached), c.asks ? 1u : 0u) << "once, as the screen comes up";
}

INSTANTIATE_TEST_SUITE_P(UI, WinInterstitialTest,
                         ::testing::Values(InterstitialCase{"ThirdLevel", 2, false},
                                           InterstitialCase{"FourthLevel", 3, true},
                                           InterstitialCase{"FifthLevel", 4, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WinUITest, AfterTheLastLevelTheLabelsName50And51AndNoInterstitialIsAskedFor) {
    const int last = static_cast<int>(GameControl::LevelNumberAfterLastLevel);
    engine.Preferences().SetInt("LevelNumber", 0);
    StartGame();
    const int lastIndex = static_cast<int>(GameControl::Current()->m_Levels.size()) - 1;
    engine.Preferences().SetInt("LevelNumber", lastIndex);
    ASSERT_TRUE(engine.Scenes().LoadNow("Level_1"));
    Frames();
    StartLevel();
    WinLevel();
    ASSERT_EQ(Store().LevelNumber, last);
    const std::size_t before = engine.GetLog().Count(NotCached);
    Frames();
    EXPECT_EQ(engine.GetLog().Count(NotCached), before);
    EXPECT_EQ(TextOf("UI/WinUI/Panel/Level"), "Level 51");
    ASSERT_TRUE(engine.Localization().SwitchLanguage(LanguageCode::FA));
    Frames();
    EXPECT_EQ(TextOf("UI/WinUI/Panel/Level"), "50  ﻪﻠﺣﺮﻣ");
}

TEST_F(WinUITest, TheVideoOfflineShowsTheMessageAndGrantsNothing) {
    Win(5, 0);
    Offline();
    const int coins = Store().Coin;
    ASSERT_TRUE(Tap("UI/WinUI/Panel/WatchVideo"));
    EXPECT_TRUE(Shown("UI/NoNetworkUI"));
    EXPECT_EQ(Store().Coin, coins);
    RunSeconds(3.0);
    EXPECT_FALSE(Shown("UI/NoNetworkUI"));
}

}  // namespace
}  // namespace ScreenTest
