// The game's own adverts as a player sees them in a window: the banner at the
// bottom of the pre-level screen, the interstitial over the menu before and
// after its close button comes, and the rewarded video counting down and
// then paid. Each picture is kept as <build>/screenshots/<Suite>.<Case>.png.
//
// Places come from the advert's layout (designed at 1080 x 1920; the window is
// 1080 x 1920, so a design unit is a pixel), rows from the top. The clock of
// --at goes on while an advert holds the game.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "e2e/PictureChecks.h"
#include "e2e/Screenshot.h"
#include "e2e/TempDir.h"

namespace BrindleTest {
namespace {

// The overlay's colours (Platform/Services/AdOverlay.cpp).
constexpr Rgb BannerBlue{31, 41, 77};
constexpr Rgb Backdrop{13, 18, 36};
constexpr Rgb Card{46, 61, 115};
constexpr Rgb CloseRed{230, 77, 64};
constexpr int Tolerance = 4;

Region Design(double left, double top, double right, double bottom) {
    return Region{left / 1080, top / 1920, right / 1080, bottom / 1920};
}

// Past the banner's picture and before its title, and the pre-level screen just above it.
const Region BannerStrip = Design(205, 1800, 245, 1915);
const Region AboveTheBanner = Design(205, 1700, 245, 1760);
const Region CloseButton = Design(840, 70, 900, 110);
const Region BackdropCorner = Design(330, 40, 480, 150);
const Region CardEdge = Design(130, 560, 190, 640);

class AdvertShotTest : public ::testing::Test {
protected:
    // A finger's tap at the pixel (x, y from the bottom) half a second into the run.
    std::string TapTimeline(int x, int y) {
        const std::string file = (m_Folder.Path() / "tap.json").string();
        std::ofstream(file) << R"({"screen": [1080, 1920], "events": [)"
                            << R"({"time": 0.5, "touch": {"id": 0, "phase": "down", "x": )" << x << ", \"y\": " << y
                            << R"(}}, {"time": 0.6, "touch": {"id": 0, "phase": "up"}}]})";
        return file;
    }
    Screenshot Shot(double at, std::vector<std::string> arguments) {
        arguments.insert(arguments.end(), {"--ads", "fill", "--scene", "Level_1"});
        Screenshot shot = TakeScreenshot(at, arguments);
        EXPECT_TRUE(shot.picture) << shot.failure;
        return shot;
    }
    static std::string Where(const Screenshot& shot) { return " (see " + shot.file.string() + ")"; }
    double Share(const Screenshot& shot, Region region, Rgb colour) {
        return Fraction(*shot.picture, region, Near(colour, Tolerance));
    }

    TempDir m_Folder;
};

TEST_F(AdvertShotTest, TheBannerSitsAtTheBottomCentredBelowThePreLevelScreen) {
    const Screenshot shot = Shot(3.0, {"--window", "1080x1920"});
    ASSERT_TRUE(shot.picture);
    EXPECT_GT(Share(shot, BannerStrip, BannerBlue), 0.95) << Where(shot);
    EXPECT_LT(Share(shot, AboveTheBanner, BannerBlue), 0.05) << Where(shot);
    EXPECT_LT(Share(shot, Design(0, 1800, 40, 1915), BannerBlue), 0.05)
        << "centred, narrower than the screen" << Where(shot);
}

// The pre-level screen's exit, at (115, 1665), asks for an interstitial as the menu loads.
TEST_F(AdvertShotTest, TheInterstitialCoversTheScreenAndShowsItsCloseButtonAfterTwoSeconds) {
    const std::string exit = TapTimeline(115, 1665);
    const Screenshot early = Shot(2.0, {"--input", exit});
    const Screenshot late = Shot(3.0, {"--input", exit});
    ASSERT_TRUE(early.picture && late.picture);
    for (const Screenshot* shot : {&early, &late}) {
        EXPECT_GT(Share(*shot, BackdropCorner, Backdrop), 0.95) << Where(*shot);
        EXPECT_GT(Share(*shot, CardEdge, Card), 0.95) << "the house advert's card" << Where(*shot);
        EXPECT_LT(Share(*shot, BannerStrip, BannerBlue), 0.05) << "over the banner too" << Where(*shot);
    }
    EXPECT_GT(Share(early, CloseButton, Backdrop), 0.95) << "no close button yet" << Where(early);
    EXPECT_GT(Share(late, CloseButton, CloseRed), 0.6) << Where(late);
}

// On Android the pre-level screen's power offer, at (540, 920), asks for a rewarded video.
TEST_F(AdvertShotTest, TheRewardedVideoCountsDownAndShowsItsCloseButtonOnceItHasPaid) {
    const std::string offer = TapTimeline(540, 920);
    const std::vector<std::string> android{"--android", "--internet", "lan", "--input", offer};
    const Screenshot during = Shot(3.0, android);
    const Screenshot paid = Shot(6.5, android);
    ASSERT_TRUE(during.picture && paid.picture);
    EXPECT_GT(Share(during, CardEdge, Card), 0.95) << Where(during);
    EXPECT_GT(Fraction(*during.picture, Design(300, 280, 780, 340), Whitish(200)), 0.02)
        << "the countdown" << Where(during);
    EXPECT_GT(Share(during, CloseButton, Backdrop), 0.95) << "no close button before the reward" << Where(during);
    EXPECT_GT(Share(paid, CloseButton, CloseRed), 0.6) << Where(paid);
}

}  // namespace
}  // namespace BrindleTest
