// The lose screen in the real game scene: retry reloads the same level a
// second later; the skip by video needs the internet.

#include "Platform/Animation/Animator.h"
#include "UI/LoseUI.h"
#include "game/UI/ScreenFixture.h"

namespace ScreenTest {
namespace {

class LoseUITest : public ScreenFixture {
protected:
    void SetUp() override {
        engine.Preferences().SetInt("LevelNumber", 2);
        StartGame();
        StartLevel();
        Store().LevelCoin = 40;
        LoseLevel();
        ASSERT_TRUE(Shown("UI/LoseUI"));
        ASSERT_FALSE(Shown("UI/InGameUI"));
        Frames();
    }
};

TEST_F(LoseUITest, RetryReloadsTheSameLevelOneSecondLaterWithoutBankingItsCoins) {
    const int coins = Store().Coin;
    const std::size_t clicks = Played("Click");
    ASSERT_TRUE(Tap("UI/LoseUI/Panel/Retry"));
    EXPECT_EQ(Played("Click"), clicks + 1);
    EXPECT_EQ(Get<Animator>("UI/Transition").TriggerCount("TransitionOut"), 1);
    RunSeconds(1.0 - Frame);
    EXPECT_EQ(GameControl::Current()->m_GameState, GameControl::State_Lose) << "not yet reloaded";
    Frames();  // reloaded at the end of this frame
    Frames();  // and started
    EXPECT_EQ(GameControl::Current()->m_GameState, GameControl::State_Start);
    EXPECT_EQ(GameControl::Current()->m_LevelNumber, 2);
    EXPECT_EQ(Store().Coin, coins);
    EXPECT_TRUE(Shown("UI/LevelStartUI"));
    EXPECT_FALSE(Shown("UI/LoseUI"));
}

// The lose screen stays up until the win screen comes, 3 s after the reward:
// its skip asks for no second video, and a second reward event skips nothing.
TEST_F(LoseUITest, ASkipRewardedSkipsTheLevelOnceAndTheWinScreenTakesItsPlace) {
    BrindleTest::WatchedVideoAdService& ads = WatchEveryVideo();
    const int coins = Store().Coin;
    ASSERT_TRUE(Tap("UI/LoseUI/Panel/Skip"));
    EXPECT_EQ(ads.shown, 1);
    EXPECT_EQ(Store().LevelNumber, 3);
    EXPECT_EQ(Store().Coin, coins + 40) << "its coins banked";

    const std::size_t clicks = Played("Click");
    ASSERT_TRUE(Tap("UI/LoseUI/Panel/Skip")) << "still up";
    EXPECT_EQ(Played("Click"), clicks + 1);
    EXPECT_EQ(ads.shown, 1) << "no second video";
    ads.RaiseReward();
    EXPECT_EQ(Store().LevelNumber, 3);
    EXPECT_EQ(Store().Coin, coins + 40);
    EXPECT_EQ(engine.Preferences().GetInt("LevelNumber"), 3);
    EXPECT_EQ(engine.Preferences().GetInt("Coin"), coins + 40);

    RunSeconds(3.0);
    EXPECT_TRUE(Shown("UI/WinUI"));
    EXPECT_FALSE(Shown("UI/LoseUI"));
    EXPECT_EQ(Played("LevelWin"), 1u);
}

TEST_F(LoseUITest, ShowsTheBankedCoins) {
    Store().Coin = 321;
    Frames();
    EXPECT_EQ(TextOf("UI/LoseUI/CoinPanel/CoinAmount"), "321");
}

TEST_F(LoseUITest, SkipOfflineShowsTheMessageAndTheLevelStaysLost) {
    Offline();
    ASSERT_TRUE(Tap("UI/LoseUI/Panel/Skip"));
    EXPECT_TRUE(Shown("UI/NoNetworkUI"));
    RunSeconds(3.0);
    EXPECT_FALSE(Shown("UI/NoNetworkUI"));
    EXPECT_EQ(GameControl::Current()->m_GameState, GameControl::State_Lose);
    EXPECT_EQ(Store().LevelNumber, 2);
}

}  // namespace
}  // namespace ScreenTest
