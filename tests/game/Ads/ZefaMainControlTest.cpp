// The advert controller in the real game scene, over the provider that never
// has an advert: its start lines, the banner that never comes, the
// interstitial asked for, and callbacks that go with their screens.

#include "Ads/ZefaMainControl.h"
#include "UI/InGameUI.h"
#include "UI/LevelStartUI.h"
#include "game/UI/ScreenFixture.h"

namespace ScreenTest {
namespace {

class ZefaMainControlTest : public ScreenFixture {};

TEST_F(ZefaMainControlTest, StartsTheServiceAndPollsForABannerThatNeverComes) {
    StartGame();
    const Log& log = engine.GetLog();
    EXPECT_EQ(log.Count("[Zefa Hub] Banner ad has not been cached."), 1u);
    EXPECT_EQ(log.Count("[Zefa Hub] InitializeDelegate, success:True, error: \n"), 1u);
    ASSERT_NE(ZefaMainControl::MainZefaControl(), nullptr);
    ZefaMainControl::MainZefaControl()->ShowIntersetial();
    ZefaMainControl::MainZefaControl()->ShowRewardedVideo();
    EXPECT_EQ(log.Count("[Zefa Hub] Interstitial ad has not been cached."), 1u);
    EXPECT_EQ(log.Count("[Zefa Hub] Reward video ad has not been cached."), 1u);
    RunSeconds(10.0);
    EXPECT_EQ(engine.GetScheduler().PendingCallCount(), 0u) << "the banner wait is a step function, not calls";
    // Still polling after 10 s: the controller's one step function goes with it.
    const std::size_t steps = engine.GetScheduler().RunningRoutineCount();
    engine.Destroy(ZefaMainControl::MainZefaControl()->Object());
    Frames();
    EXPECT_EQ(engine.GetScheduler().RunningRoutineCount(), steps - 1);
}

TEST_F(ZefaMainControlTest, AReloadLeavesNoCallbackOfTheOldScene) {
    StartGame();
    StartLevel();
    ASSERT_EQ(engine.Ads().RewardedVideoOwner(), &Get<Dunro::Brindle::UI::InGameUI>("UI/InGameUI"))
        << "the display shown last registered last";
    engine.Destroy(Find("UI/InGameUI"));
    EXPECT_EQ(engine.Ads().RewardedVideoOwner(), nullptr) << "the display took its callback with it";
    engine.Scenes().LoadScene("Level_1");
    Frames();  // the old scene goes, and the new one starts under its cover
    const void* owner = engine.Ads().RewardedVideoOwner();
    EXPECT_TRUE(owner == ZefaMainControl::MainZefaControl() ||
                owner == &Get<Dunro::Brindle::UI::LevelStartUI>("UI/LevelStartUI"))
        << "the new scene registers anew";
}

}  // namespace
}  // namespace ScreenTest
