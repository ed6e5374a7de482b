// The reward-unlock screen in the real game scene, shown by hand since no
// screen opens it yet: its video is worth 100 coins, saved at once, each
// time one is watched; offline it shows the no-network message for 3 s.

#include "game/UI/ScreenFixture.h"

namespace ScreenTest {
namespace {

constexpr const char* Video = "UI/RewardUnlockUI/Panel/WatchVideo";

class RewardUnockUITest : public ScreenFixture {
protected:
    void SetUp() override {
        StartGame();
        Find("UI/RewardUnlockUI").SetActive(true);
        Frames();
    }
};

TEST_F(RewardUnockUITest, EachVideoWatchedAddsOneHundredCoinsSavedAtOnce) {
    BrindleTest::WatchedVideoAdService& ads = WatchEveryVideo();
    Store().Coin = 30;
    ASSERT_TRUE(Tap(Video));
    EXPECT_EQ(Store().Coin, 130);
    EXPECT_EQ(engine.Preferences().GetInt("Coin"), 130);
    ASSERT_TRUE(Tap(Video));
    EXPECT_EQ(ads.shown, 2);
    EXPECT_EQ(engine.Preferences().GetInt("Coin"), 230);
}

TEST_F(RewardUnockUITest, TheVideoOfflineShowsTheMessageForThreeSecondsAndGrantsNothing) {
    Offline();
    const int coins = Store().Coin;
    ASSERT_TRUE(Tap(Video));
    EXPECT_TRUE(Shown("UI/NoNetworkUI"));
    RunSeconds(3.0 - Frame);
    EXPECT_TRUE(Shown("UI/NoNetworkUI"));
    Frames();
    EXPECT_FALSE(Shown("UI/NoNetworkUI"));
    EXPECT_EQ(Store().Coin, coins);
}

}  // namespace
}  // namespace ScreenTest
