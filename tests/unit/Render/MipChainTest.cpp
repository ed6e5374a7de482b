// The smaller copies of a picture: each side halved as GL sizes mip levels,
// down to 1x1 from any shape, each pixel the rounded mean of its block; and
// a picture with a side that is no power of two stretched over the next
// power of two up, its colours where they were.

#include "Platform/Render/Gl/MipChain.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace BrindleTest {
namespace {

using namespace Platform;

RgbaImage Plain(int width, int height, std::uint8_t value) {
    RgbaImage image;
    image.width = width;
    image.height = height;
    image.pixels.assign(static_cast<std::size_t>(width * height * 4), value);
    return image;
}

struct HalvingCase {
    const char* name;
    int width, height;
    int halfWidth, halfHeight;
};

class MipChainTest : public ::testing::TestWithParam<HalvingCase> {};

TEST_P(MipChainTest, EachSideIsHalvedAndNoneBelowOne) {
    const HalvingCase& c = GetParam();
    const RgbaImage half = HalvedPicture(Plain(c.width, c.height, 200));
    EXPECT_EQ(half.width, c.halfWidth);
    EXPECT_EQ(half.height, c.halfHeight);
    ASSERT_EQ(half.pixels.size(), static_cast<std::size_t>(c.halfWidth * c.halfHeight * 4));
    EXPECT_EQ(half.pixels.front(), 200);
    EXPECT_EQ(half.pixels.back(), 200);
}

INSTANTIATE_TEST_SUITE_P(Sizes, MipChainTest,
                         ::testing::Values(HalvingCase{"Wide", 512, 144, 256, 72}, HalvingCase{"OddSides", 5, 3, 2, 1},
                                           HalvingCase{"OneWide", 1, 6, 1, 3}, HalvingCase{"OneHigh", 6, 1, 3, 1},
                                           HalvingCase{"Smallest", 1, 1, 1, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MipChain, APixelIsTheRoundedMeanOfItsBlock) {
    RgbaImage block = Plain(2, 2, 0);
    const std::uint8_t reds[4] = {255, 0, 0, 2};
    for (std::size_t i = 0; i < 4; ++i) block.pixels[i * 4] = reds[i];
    const RgbaImage half = HalvedPicture(block);
    EXPECT_EQ(half.pixels[0], 64) << "(255 + 0 + 0 + 2) / 4 = 64.25";
    EXPECT_EQ(half.pixels[3], 0) << "each channel on its own";
}

struct StretchCase {
    const char* name;
    int width, height;
    int stretchedWidth, stretchedHeight;
};

class StretchTest : public ::testing::TestWithParam<StretchCase> {};

TEST_P(StretchTest, EachSideGrowsToThePowerOfTwoAtOrAboveIt) {
    const StretchCase& c = GetParam();
    const RgbaImage picture = Plain(c.width, c.height, 200);
    EXPECT_FALSE(HasPowerOfTwoSides(picture));
    const RgbaImage stretched = StretchedToPowersOfTwo(picture);
    EXPECT_EQ(stretched.width, c.stretchedWidth);
    EXPECT_EQ(stretched.height, c.stretchedHeight);
    EXPECT_TRUE(HasPowerOfTwoSides(stretched));
    ASSERT_EQ(stretched.pixels, std::vector<std::uint8_t>(stretched.pixels.size(), 200))
        << "a plain picture stays plain";
}

INSTANTIATE_TEST_SUITE_P(Sizes, StretchTest,
                         ::testing::Values(StretchCase{"GreenButton", 512, 144, 512, 256},
                                           StretchCase{"BlueButton", 256, 160, 256, 256},
                                           StretchCase{"OddSides", 5, 3, 8, 4}, StretchCase{"OneWide", 1, 6, 1, 8}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MipChain, PowerOfTwoSidesAreKnownAsSuch) {
    for (const auto& [width, height] : {std::pair{1, 1}, std::pair{2, 1024}, std::pair{512, 128}})
        EXPECT_TRUE(HasPowerOfTwoSides(Plain(width, height, 0))) << width << "x" << height;
    for (const auto& [width, height] : {std::pair{3, 4}, std::pair{512, 144}, std::pair{6, 1}})
        EXPECT_FALSE(HasPowerOfTwoSides(Plain(width, height, 0))) << width << "x" << height;
}

// Three columns, red, black and blue, over 4: each end keeps its colour, the
// middle blends its neighbours by where it falls.
TEST(MipChain, AStretchedPictureKeepsItsColoursWhereTheyWere) {
    RgbaImage columns = Plain(3, 1, 0);
    columns.pixels[0] = 255;
    columns.pixels[2 * 4 + 2] = 255;
    const RgbaImage stretched = StretchedToPowersOfTwo(columns);
    ASSERT_EQ(stretched.width, 4);
    const auto red = [&](int x) { return stretched.pixels[static_cast<std::size_t>(x) * 4]; };
    const auto blue = [&](int x) { return stretched.pixels[static_cast<std::size_t>(x) * 4 + 2]; };
    EXPECT_EQ(red(0), 255);
    EXPECT_EQ(blue(0), 0);
    EXPECT_EQ(red(3), 0);
    EXPECT_EQ(blue(3), 255);
    // Pixel 1's centre falls at 0.625 of the picture's first pixel towards the second.
    EXPECT_EQ(red(1), 96) << "255 x 0.375";
    EXPECT_EQ(blue(1), 0);
    EXPECT_EQ(red(2), 0);
    EXPECT_EQ(blue(2), 96);
}

}  // namespace
}  // namespace BrindleTest
