// The "Click" the screens' buttons play at the press, one per tap, and the
// reward-unlock video's button, which plays none. The buttons not here are
// counted with what they do: the shops' in LevelStartUITest, back and exit
// in MenuButtonTest, the skips, retry and the continues in their screens'
// tests.

#include "UI/LevelStartUI.h"
#include "game/UI/ScreenFixture.h"

namespace ScreenTest {
namespace {

using Dunro::Brindle::UI::LevelStartUI;

class ClickTest;

struct ClickCase {
    const char* name;
    // Brings the button's screen up; the button's path.
    std::string (*reach)(ClickTest& test);
    std::size_t clicks;
};

class ClickTest : public ScreenFixture, public ::testing::WithParamInterface<ClickCase> {
public:
    std::string InLevel(const char* button) {
        StartGame();
        StartLevel();
        return button;
    }
    std::string BeforeTheLevel(const char* button) {
        StartGame();
        return button;
    }
    std::string OfferedPower() {
        StartGame();
        for (const GameObject* power : Get<LevelStartUI>("UI/LevelStartUI").m_PowerButtons)
            if (power->ActiveSelf()) return "UI/LevelStartUI/" + power->Name();
        return "no power on offer";
    }
    std::string Mute() {
        StartGame();
        EXPECT_TRUE(Tap("UI/LevelStartUI/Settings"));
        return "UI/LevelStartUI/Mute";
    }
    std::string AfterAWin(const char* button) {
        StartGame();
        StartLevel();
        WinLevel();
        Frames();
        return button;
    }
    std::string OnTheRewardUnlockScreen(const char* button) {
        StartGame();
        Find("UI/RewardUnlockUI").SetActive(true);
        Frames();
        return button;
    }
};

TEST_P(ClickTest, PlaysItsClickAtThePress) {
    const ClickCase& c = GetParam();
    const std::string button = c.reach(*this);
    const std::size_t before = Played("Click");
    ASSERT_TRUE(Tap(button)) << button;
    EXPECT_EQ(Played("Click") - before, c.clicks) << button;
}

INSTANTIATE_TEST_SUITE_P(
    UI, ClickTest,
    ::testing::Values(
        ClickCase{"InGameRestart", [](ClickTest& t) { return t.InLevel("UI/InGameUI/Restart"); }, 1},
        ClickCase{"PreLevelSettings", [](ClickTest& t) { return t.BeforeTheLevel("UI/LevelStartUI/Settings"); }, 1},
        ClickCase{"PreLevelMute", [](ClickTest& t) { return t.Mute(); }, 1},
        ClickCase{"PreLevelPower", [](ClickTest& t) { return t.OfferedPower(); }, 1},
        ClickCase{"WinVideo", [](ClickTest& t) { return t.AfterAWin("UI/WinUI/Panel/WatchVideo"); }, 1},
        ClickCase{"RewardUnlockContinue",
                  [](ClickTest& t) { return t.OnTheRewardUnlockScreen("UI/RewardUnlockUI/Panel/Continue"); }, 1},
        ClickCase{"RewardUnlockVideo",
                  [](ClickTest& t) { return t.OnTheRewardUnlockScreen("UI/RewardUnlockUI/Panel/WatchVideo"); }, 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ScreenTest
