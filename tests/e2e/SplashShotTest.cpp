// The splash as a player sees it in a window: the frame a moment after its
// bursts' cue shows the sky, the mown grass along the foot, the logo (its
// green banner, white letters and the ball) in the upper half, and the three
// bursts round it in their colours, which the frame just before the cue
// lacks. Kept as <build>/screenshots/<Suite>.<Case>.png.

#include <gtest/gtest.h>

#include <string>

#include "e2e/PictureChecks.h"
#include "e2e/Screenshot.h"

namespace BrindleTest {
namespace {

using Platform::RgbaImage;

// The Field theme's sky and its two greens of grass (content/materials/themes).
constexpr Rgb FieldSky{143, 211, 255};
constexpr Rgb Grass{93, 187, 99};
constexpr Rgb MownGrass{76, 175, 80};
// The logo's edge and banner (tools/pictures/logo.py).
constexpr Rgb LogoInk{38, 50, 56};
constexpr Rgb LogoGreen{67, 160, 71};

// Regions at the splash's layout, designed at 1080 x 1920.
constexpr Region SkyAlongTheTop{0.0, 0.0, 1.0, 0.02};
constexpr Region GrassAlongTheFoot{0.0, 0.8, 1.0, 1.0};
constexpr Region LogoLetters{0.3, 0.32, 0.9, 0.4};
constexpr Region LogoBanner{0.2, 0.41, 0.9, 0.425};
constexpr Region LogoBall{0.12, 0.27, 0.28, 0.35};
// Where the three bursts fly out: above the logo's ends and below its middle.
constexpr Region GoldBurst{0.05, 0.13, 0.3, 0.25};
constexpr Region WhiteBurst{0.7, 0.13, 0.95, 0.25};
constexpr Region OrangeBurst{0.38, 0.46, 0.62, 0.56};

bool IsGold(Rgb c) { return c.r > 200 && c.g > 140 && c.b < 100; }
bool IsWhite(Rgb c) { return c.r > 240 && c.g > 240 && c.b > 240; }
bool IsOrange(Rgb c) { return c.r > 200 && c.g < 170 && c.b < 130; }

std::string Where(const Screenshot& shot) { return " in " + shot.file.string(); }

TEST(SplashShotTest, AtItsCueTheLogoStandsOnTheSkyAndItsThreeBurstsGoOff) {
    const Screenshot before = TakeScreenshot(0.7, {"--scene", "Splash"});
    if (before.failure.starts_with("Xvfb cannot start")) GTEST_SKIP() << before.failure;
    ASSERT_TRUE(before.picture) << before.failure;
    const Screenshot shot = TakeScreenshot(0.9, {"--scene", "Splash"});
    ASSERT_TRUE(shot.picture) << shot.failure;
    const RgbaImage& picture = *shot.picture;

    EXPECT_GT(Fraction(picture, SkyAlongTheTop, Near(FieldSky, 4)), 0.9) << "the sky" << Where(shot);
    const PixelTest grass = [](Rgb c) { return Near(Grass, 4)(c) || Near(MownGrass, 4)(c); };
    EXPECT_GT(Fraction(picture, GrassAlongTheFoot, grass), 0.99) << "the grass" << Where(shot);
    EXPECT_GT(Fraction(picture, LogoLetters, Whitish(240)), 0.25) << "the letters" << Where(shot);
    EXPECT_GT(Fraction(picture, LogoLetters, Near(LogoInk, 12)), 0.1) << "their edge" << Where(shot);
    EXPECT_GT(Fraction(picture, LogoBanner, ShadeOf(LogoGreen, 20)), 0.5) << "the banner" << Where(shot);
    EXPECT_GT(Fraction(picture, LogoBall, Whitish(240)), 0.3) << "the ball" << Where(shot);

    const struct {
        const char* name;
        Region region;
        bool (*colour)(Rgb);
    } bursts[] = {{"gold", GoldBurst, IsGold}, {"white", WhiteBurst, IsWhite}, {"orange", OrangeBurst, IsOrange}};
    for (const auto& burst : bursts) {
        EXPECT_GT(Fraction(picture, burst.region, burst.colour), 0.01) << burst.name << Where(shot);
        EXPECT_EQ(Fraction(*before.picture, burst.region, burst.colour), 0.0)
            << burst.name << " before the cue" << Where(before);
    }
}

}  // namespace
}  // namespace BrindleTest
