// Coins the screens add, five short of the most an int holds: a reward box,
// the win screen's video, the reward-unlock video and the in-game display's
// sum of banked and level coins all stop at the most, never wrap round to
// a negative count, and what is saved is the most too.

#include <limits>

#include "UI/RandomRewardUI.h"
#include "game/UI/ScreenFixture.h"

namespace ScreenTest {
namespace {

using Dunro::Brindle::UI::RandomRewardUI;

constexpr int Most = std::numeric_limits<int>::max();

class CoinAdditionTest;

struct CoinCase {
    const char* name;
    void (*add)(CoinAdditionTest& test);
    bool saved;
    const char* label;  // the label that shows the coins, or null
};

class CoinAdditionTest : public ScreenFixture, public ::testing::WithParamInterface<CoinCase> {
public:
    void OpenACoinBox() {
        OpenRewardBoxes();
        Store().Coin = Most - 5;
        const auto& screen = Get<RandomRewardUI>("UI/RandomRewardUI");
        int box = 0;
        while (screen.m_RewardIndex[static_cast<std::size_t>(box)] == RandomRewardUI::Content_BestReward) ++box;
        ASSERT_TRUE(Tap("UI/RandomRewardUI/Boxes/Box_" + std::to_string(box)));
    }
    void WatchTheWinVideo() {
        StartGame();
        StartLevel();
        WinLevel();
        Frames();
        WatchEveryVideo();
        Store().Coin = Most - 5;
        ASSERT_TRUE(Tap("UI/WinUI/Panel/WatchVideo"));
    }
    void WatchTheRewardUnlockVideo() {
        StartGame();
        Find("UI/RewardUnlockUI").SetActive(true);
        Frames();
        WatchEveryVideo();
        Store().Coin = Most - 5;
        ASSERT_TRUE(Tap("UI/RewardUnlockUI/Panel/WatchVideo"));
    }
    void PlayWithLevelCoins() {
        StartGame();
        StartLevel();
        Store().Coin = Most - 5;
        Store().LevelCoin = 20;
        Frames();
    }
};

TEST_P(CoinAdditionTest, StopsAtTheMostCoins) {
    const CoinCase& c = GetParam();
    c.add(*this);
    Frames();
    if (c.saved) {
        EXPECT_EQ(Store().Coin, Most);
        EXPECT_EQ(engine.Preferences().GetInt("Coin"), Most) << "saved";
    } else {
        EXPECT_EQ(Store().Coin, Most - 5) << "only shown";
    }
    if (c.label) {
        EXPECT_EQ(TextOf(c.label), std::to_string(Most));
    }
}

INSTANTIATE_TEST_SUITE_P(
    UI, CoinAdditionTest,
    ::testing::Values(
        CoinCase{"RewardBox", [](CoinAdditionTest& t) { t.OpenACoinBox(); }, true, nullptr},
        CoinCase{"WinVideo", [](CoinAdditionTest& t) { t.WatchTheWinVideo(); }, true, "UI/WinUI/CoinPanel/CoinAmount"},
        CoinCase{"RewardUnlockVideo", [](CoinAdditionTest& t) { t.WatchTheRewardUnlockVideo(); }, true, nullptr},
        CoinCase{"InGameDisplay", [](CoinAdditionTest& t) { t.PlayWithLevelCoins(); }, false,
                 "UI/InGameUI/CoinPanel/CoinAmount"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ScreenTest
