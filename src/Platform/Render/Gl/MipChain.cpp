/*
 * Builds a picture's mip chain on the CPU. MipLevels is the way in: it takes the picture as it is,
 * or stretched when a side is no power of two, then halves the last level again and again down to
 * 1x1. With power-of-two sides each halving comes out even until a side reaches 1, so no row or
 * column is left out of a mean. No state is kept between calls; each step reads one picture and
 * returns a new one.
 */
#include "Platform/Render/Gl/MipChain.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace Platform {

namespace {

// A power of two has one bit set, so clearing its lowest bit leaves 0: 8 & 7 is 0, but 6 & 5 is 4.
// Zero would pass the bit test, hence side > 0.
bool IsPowerOfTwo(int side) { return side > 0 && (side & (side - 1)) == 0; }

// Doubles up from 1, so a power of two gives itself, and a side of 0 gives 1.
int PowerOfTwoAtLeast(int side) {
    int power = 1;
    while (power < side) power *= 2;
    return power;
}

// Where the centre of pixel `at` of `to` pixels falls on `from` pixels, as the
// pixel below it and the share of the next one.
struct Sample {
    int below;
    int next;
    float share;
};

Sample SampleAt(int at, int to, int from) {
    // Pixel centres lie half a pixel in, so the half is added before scaling and taken off after.
    // From 3 pixels to 4, pixel 1 falls at 1.5 * 3 / 4 - 0.5 = 0.625: pixel 0 with a 0.625 share
    // of pixel 1. Pixel 0 would fall at -0.125, which the clamp moves to 0.
    const float position =
        std::clamp((static_cast<float>(at) + 0.5f) * static_cast<float>(from) / static_cast<float>(to) - 0.5f, 0.0f,
                   static_cast<float>(from - 1));
    const int below = static_cast<int>(position);
    // On the last pixel `next` stays on it, so the blend does not read past the row or column.
    return Sample{below, std::min(below + 1, from - 1), position - static_cast<float>(below)};
}

}  // namespace

bool HasPowerOfTwoSides(const RgbaImage& picture) {
    return IsPowerOfTwo(picture.width) && IsPowerOfTwo(picture.height);
}

RgbaImage StretchedToPowersOfTwo(const RgbaImage& picture) {
    RgbaImage stretched;
    stretched.width = PowerOfTwoAtLeast(picture.width);
    stretched.height = PowerOfTwoAtLeast(picture.height);
    stretched.pixels.resize(static_cast<std::size_t>(stretched.width) * static_cast<std::size_t>(stretched.height) * 4);
    // The column samples are the same for every row, so they are worked out once.
    std::vector<Sample> columns(static_cast<std::size_t>(stretched.width));
    for (int x = 0; x < stretched.width; ++x)
        columns[static_cast<std::size_t>(x)] = SampleAt(x, stretched.width, picture.width);
    const auto rowOf = [&](int y) {
        return picture.pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(picture.width) * 4;
    };
    std::uint8_t* out = stretched.pixels.data();
    for (int y = 0; y < stretched.height; ++y) {
        const Sample row = SampleAt(y, stretched.height, picture.height);
        const std::uint8_t* upper = rowOf(row.below);
        const std::uint8_t* lower = rowOf(row.next);
        for (const Sample& column : columns) {
            const std::size_t left = static_cast<std::size_t>(column.below) * 4;
            const std::size_t right = static_cast<std::size_t>(column.next) * 4;
            for (std::size_t channel = 0; channel < 4; ++channel) {
                // Blends along x in both rows, then between the rows. The bytes widen to int
                // before subtracting, so a falling step is a proper negative.
                const float top =
                    upper[left + channel] + (upper[right + channel] - upper[left + channel]) * column.share;
                const float bottom =
                    lower[left + channel] + (lower[right + channel] - lower[left + channel]) * column.share;
                *out++ = static_cast<std::uint8_t>(top + (bottom - top) * row.share + 0.5f);
            }
        }
    }
    return stretched;
}

RgbaImage HalvedPicture(const RgbaImage& level) {
    RgbaImage half;
    half.width = std::max(1, level.width / 2);
    half.height = std::max(1, level.height / 2);
    half.pixels.resize(static_cast<std::size_t>(half.width) * static_cast<std::size_t>(half.height) * 4);
    const auto at = [&](int x, int y) {
        return (static_cast<std::size_t>(y) * static_cast<std::size_t>(level.width) + static_cast<std::size_t>(x)) * 4;
    };
    for (int y = 0; y < half.height; ++y)
        for (int x = 0; x < half.width; ++x) {
            const int left = 2 * x;
            // On a side of 1 the same pixel is counted twice, which leaves the mean unchanged.
            const int right = level.width > 1 ? left + 1 : left;
            const int top = 2 * y;
            const int bottom = level.height > 1 ? top + 1 : top;
            const std::size_t corners[4] = {at(left, top), at(right, top), at(left, bottom), at(right, bottom)};
            std::uint8_t* out = &half.pixels[(static_cast<std::size_t>(y) * static_cast<std::size_t>(half.width) +
                                              static_cast<std::size_t>(x)) *
                                             4];
            for (std::size_t channel = 0; channel < 4; ++channel) {
                int sum = 2;  // rounds to nearest
                for (const std::size_t corner : corners) sum += level.pixels[corner + channel];
                // At most (4 * 255 + 2) / 4 = 255, so the cast loses nothing.
                out[channel] = static_cast<std::uint8_t>(sum / 4);
            }
        }
    return half;
}

std::vector<RgbaImage> MipLevels(RgbaImage picture) {
    std::vector<RgbaImage> levels;
    levels.push_back(HasPowerOfTwoSides(picture) ? std::move(picture) : StretchedToPowersOfTwo(picture));
    while (levels.back().width > 1 || levels.back().height > 1) levels.push_back(HalvedPicture(levels.back()));
    return levels;
}

}  // namespace Platform
