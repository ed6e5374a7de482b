// The smaller copies of a picture: each side halved as GL sizes mip levels,
// down to 1x1 from any shape, each pixel the rounded mean of its block.

#include "Platform/Render/Gl/MipChain.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace BrindleTest
