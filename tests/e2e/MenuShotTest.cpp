// The menu scene as a player sees it in a window: the start menu, the level
// grid with fresh progress and with levels 1 to 6 unlocked (the next level
// to play standing out in a gold edge), the grid dragged
// to its end, the loading bar part-way and the rate question. Each picture
// is kept as <build>/screenshots/<Suite>.<Case>.png.
//
// Places come from the menu's layout (designed at 1080 x 1920; the window is
// 1080 x 1920 here, so a design unit is a pixel), as fractions of the picture
// from its top left.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "Platform/Core/Log.h"
#include "Platform/Services/PreferenceStore.h"
#include "e2e/PictureChecks.h"
#include "e2e/Screenshot.h"
#include "e2e/TempDir.h"

namespace BrindleTest {
namespace {

constexpr Rgb PrimaryGreen{67, 160, 71};
constexpr Rgb WarningRed{229, 57, 53};
constexpr Rgb CoinGold{255, 193, 7};
// The logo's edge, as on the splash (tools/pictures/logo.py).
constexpr Rgb LogoInk{38, 50, 56};

Region Design(double left, double top, double right, double bottom) {
    return Region{left / 1080, top / 1920, right / 1080, bottom / 1920};
}

// A locked level button's grey: no hue.
const PixelTest LockedGrey = [](Rgb c) {
    return std::abs(c.r - c.g) < 10 && std::abs(c.g - c.b) < 10 && c.r > 110 && c.r < 215;
};
const PixelTest DarkTrack = [](Rgb c) { return c.r < 90 && c.g < 90 && c.b < 100; };

// The top band of the face of level button `number` in the grid's first rows, unscrolled.
Region LevelButtonTop(int number) {
    const int column = (number - 1) % 5;
    const int row = (number - 1) / 5;
    const double left = 55 + 200 * column;
    const double top = 290 + 200 * row + 10;
    return Design(left + 20, top, left + 150, top + 25);
}

// A strip of the left edge of level button `number`: coin gold on the next level to play's.
Region LevelButtonEdge(int number) {
    const double left = 55 + 200 * ((number - 1) % 5);
    const double top = 290 + 200 * ((number - 1) / 5);
    return Design(left + 9, top + 50, left + 19, top + 110);
}

// Taps in window pixels from the lower left, each lifted a tenth of a second later.
std::string Taps(const std::vector<std::pair<double, std::pair<int, int>>>& taps, const std::string& more = "") {
    std::string events;
    int id = 0;
    for (const auto& [time, at] : taps) {
        events += (events.empty() ? "" : ",\n") + std::string("{\"time\": ") + std::to_string(time) +
                  ", \"touch\": {\"id\": " + std::to_string(id) +
                  ", \"phase\": \"down\", \"x\": " + std::to_string(at.first) +
                  ", \"y\": " + std::to_string(at.second) + "}},\n{\"time\": " + std::to_string(time + 0.1) +
                  ", \"touch\": {\"id\": " + std::to_string(id) + ", \"phase\": \"up\"}}";
        ++id;
    }
    return "{\"screen\": [1080, 1920], \"events\": [" + events + more + "]}";
}

constexpr std::pair<int, int> PlayButton{540, 700};
constexpr std::pair<int, int> LevelOne{140, 1545};
constexpr std::pair<int, int> MenuExit{240, 275};

#define SKIP_WITHOUT_DISPLAY(shot) \
    if ((shot).failure.starts_with("Xvfb cannot start")) GTEST_SKIP() << (shot).failure

class MenuShotTest : public ::testing::Test {
protected:
    Screenshot Shoot(double at, const std::string& timeline) {
        const std::string file = (dir / "timeline.json").string();
        std::ofstream(file) << timeline;
        return TakeScreenshot(at, {"--window", "1080x1920", "--scene", "StartMenu", "--input", file, "--data-dir",
                                   (dir / "data").string()});
    }
    // As a player who has won `level` levels in a row: the next one is stored as the one to play.
    void StoreWon(int level) {
        std::filesystem::create_directories(dir / "data");
        Platform::Log log;
        log.SetEcho(false);
        Platform::PreferenceStore store(log, dir / "data" / "preferences.sqlite");
        store.SetInt("UnlockedLevelNumber", level);
        store.SetInt("LevelNumber", level);
        ASSERT_TRUE(store.Flush());
    }
    std::string Where(const Screenshot& shot) const { return " (see " + shot.file.string() + ")"; }

    TempDir dir;
};

TEST_F(MenuShotTest, StartMenuShowsTheLogoAndTheGreenPlayButton) {
    const Screenshot shot = Shoot(0.5, Taps({}));
    SKIP_WITHOUT_DISPLAY(shot);
    ASSERT_TRUE(shot.picture) << shot.failure;
    EXPECT_GT(Fraction(*shot.picture, Design(300, 1140, 780, 1170), Near(PrimaryGreen, 40)), 0.6) << Where(shot);
    EXPECT_GT(Fraction(*shot.picture, Design(100, 380, 1000, 660), Near(LogoInk, 12)), 0.08) << Where(shot);
    EXPECT_GT(Fraction(*shot.picture, Design(100, 380, 1000, 660), Whitish(240)), 0.15) << Where(shot);
}

TEST_F(MenuShotTest, FreshGridShowsOnlyLevelOneUnlocked) {
    const Screenshot shot = Shoot(1.0, Taps({{0.2, PlayButton}}));
    SKIP_WITHOUT_DISPLAY(shot);
    ASSERT_TRUE(shot.picture) << shot.failure;
    EXPECT_GT(Fraction(*shot.picture, LevelButtonEdge(1), Near(CoinGold, 40)), 0.6) << Where(shot);
    for (int locked : {2, 5, 6, 7})
        EXPECT_GT(Fraction(*shot.picture, LevelButtonTop(locked), LockedGrey), 0.6) << locked << Where(shot);
}

TEST_F(MenuShotTest, GridWithFiveWonShowsLevelsOneToSixUnlockedAndSixStandingOut) {
    StoreWon(5);
    const Screenshot shot = Shoot(1.0, Taps({{0.2, PlayButton}}));
    SKIP_WITHOUT_DISPLAY(shot);
    ASSERT_TRUE(shot.picture) << shot.failure;
    for (int played : {1, 2, 5}) {
        EXPECT_GT(Fraction(*shot.picture, LevelButtonTop(played), Near(PrimaryGreen, 45)), 0.6)
            << played << Where(shot);
        EXPECT_GT(Fraction(*shot.picture, LevelButtonEdge(played), Near(PrimaryGreen, 45)), 0.6)
            << played << Where(shot);
        EXPECT_LT(Fraction(*shot.picture, LevelButtonEdge(played), Near(CoinGold, 40)), 0.05) << played << Where(shot);
    }
    EXPECT_GT(Fraction(*shot.picture, LevelButtonEdge(6), Near(CoinGold, 40)), 0.6) << Where(shot);
    EXPECT_GT(Fraction(*shot.picture, LevelButtonTop(7), LockedGrey), 0.6) << Where(shot);
}

TEST_F(MenuShotTest, GridDraggedToItsEndShowsTheLastRowAboveTheBottomEdge) {
    std::string drag;
    for (int i = 0; i < 4; ++i) {
        const double t = 0.5 + 0.5 * i;
        const std::string id = std::to_string(10 + i);
        drag += ",\n{\"time\": " + std::to_string(t) + ", \"touch\": {\"id\": " + id +
                ", \"phase\": \"down\", \"x\": 540, \"y\": 300}},\n{\"time\": " + std::to_string(t + 0.05) +
                ", \"touch\": {\"id\": " + id +
                ", \"phase\": \"move\", \"x\": 540, \"y\": 1000}},\n{\"time\": " + std::to_string(t + 0.1) +
                ", \"touch\": {\"id\": " + id + ", \"phase\": \"up\"}}";
    }
    const Screenshot shot = Shoot(4.5, Taps({{0.2, PlayButton}}, drag));
    SKIP_WITHOUT_DISPLAY(shot);
    ASSERT_TRUE(shot.picture) << shot.failure;
    // The last row stands 30 above the window's bottom edge at 1860: its top at 1660.
    EXPECT_GT(Fraction(*shot.picture, Design(75, 1670, 205, 1695), LockedGrey), 0.6) << Where(shot);
    EXPECT_EQ(Fraction(*shot.picture, Design(0, 1870, 1080, 1920), LockedGrey), 0.0)
        << "nothing drawn below the window" << Where(shot);
}

TEST_F(MenuShotTest, LoadingBarPartWayIsGoldOnADarkTrack) {
    const Screenshot shot = Shoot(1.3, Taps({{0.2, PlayButton}, {0.5, LevelOne}}));
    SKIP_WITHOUT_DISPLAY(shot);
    ASSERT_TRUE(shot.picture) << shot.failure;
    EXPECT_GT(Fraction(*shot.picture, Design(128, 1600, 148, 1615), Near(CoinGold, 20)), 0.6) << Where(shot);
    EXPECT_GT(Fraction(*shot.picture, Design(900, 1595, 970, 1620), DarkTrack), 0.6) << Where(shot);
}

TEST_F(MenuShotTest, RateQuestionShowsItsRedExitOnAWhitePanel) {
    const Screenshot shot = Shoot(1.0, Taps({{0.2, MenuExit}}));
    SKIP_WITHOUT_DISPLAY(shot);
    ASSERT_TRUE(shot.picture) << shot.failure;
    EXPECT_GT(Fraction(*shot.picture, Design(300, 1165, 780, 1195), Near(WarningRed, 20)), 0.6) << Where(shot);
    EXPECT_GT(Fraction(*shot.picture, Design(150, 850, 930, 880), Whitish(225)), 0.6) << Where(shot);
}

}  // namespace
}  // namespace BrindleTest
