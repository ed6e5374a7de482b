/*
 * Measures screenshots by turning a fractional region into whole pixel columns and rows and
 * walking them once, keeping a count, a colour table or a bounding box on the way. The colour
 * tests hold their parameters by copy, so they stay usable after the call that made them, and they
 * see pixels as PixelAt unpacks them, without alpha. Checks of two pictures compare sizes before
 * reading a pixel.
 */
#include "e2e/PictureChecks.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <unordered_map>

namespace BrindleTest {

namespace {

// The pixel columns or rows a region covers, at least one.
struct Span {
    int from = 0;
    int to = 0;  // one past the last
};

// Rounds outwards, so a partly covered pixel counts: 0.25 to 0.43 of 10 pixels gives 2 up to 5.
// Holding the first at size - 1 keeps the second clamp's bounds in order; size must be at least 1.
Span Cover(double from, double to, int size) {
    const int first = std::clamp(static_cast<int>(std::floor(from * size)), 0, size - 1);
    const int last = std::clamp(static_cast<int>(std::ceil(to * size)), first + 1, size);
    return {first, last};
}

// Calls `visit(x, y)` for each pixel of the region.
template <class Visit>
void ForEachPixel(const Platform::RgbaImage& picture, Region region, Visit visit) {
    const Span columns = Cover(region.left, region.right, picture.width);
    const Span rows = Cover(region.top, region.bottom, picture.height);
    for (int y = rows.from; y < rows.to; ++y)
        for (int x = columns.from; x < columns.to; ++x) visit(x, y);
}

template <class Test>
double ShareOf(const Platform::RgbaImage& picture, Region region, Test test) {
    std::size_t passed = 0;
    std::size_t all = 0;
    ForEachPixel(picture, region, [&](int x, int y) {
        ++all;
        if (test(x, y)) ++passed;
    });
    return all == 0 ? 0.0 : static_cast<double>(passed) / static_cast<double>(all);
}

std::unordered_map<std::uint32_t, std::size_t> ColourCounts(const Platform::RgbaImage& picture, Region region) {
    std::unordered_map<std::uint32_t, std::size_t> counts;
    // Filling the alpha byte makes pixels that differ only in alpha count as one colour.
    ForEachPixel(picture, region, [&](int x, int y) { ++counts[picture.At(x, y) | 0xffu]; });
    return counts;
}

}  // namespace

Rgb PixelAt(const Platform::RgbaImage& picture, int x, int y) {
    // Red is the top byte and alpha the lowest: 0x43a047ff gives 67, 160, 71.
    const std::uint32_t rgba = picture.At(x, y);
    return {static_cast<int>(rgba >> 24), static_cast<int>((rgba >> 16) & 0xff), static_cast<int>((rgba >> 8) & 0xff)};
}

int ColourDistance(Rgb a, Rgb b) { return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}); }

PixelTest Near(Rgb colour, int tolerance) {
    return [colour, tolerance](Rgb pixel) { return ColourDistance(pixel, colour) <= tolerance; };
}

PixelTest ShadeOf(Rgb colour, int tolerance) {
    return [colour, tolerance](Rgb pixel) {
        const int sum = colour.r + colour.g + colour.b;
        // Black has no sum to divide by, so it is compared directly.
        if (sum == 0) return ColourDistance(pixel, colour) <= tolerance;
        // The ratio of the channel sums is the brightness: pixel 108, 19, 19 against 217, 38, 38
        // gives 146 / 293, about 0.5, which lights the colour to 108, 19, 19 again.
        const double light = static_cast<double>(pixel.r + pixel.g + pixel.b) / sum;
        const auto lit = [light](int channel) { return std::min(255, static_cast<int>(std::lround(channel * light))); };
        return ColourDistance(pixel, Rgb{lit(colour.r), lit(colour.g), lit(colour.b)}) <= tolerance;
    };
}

PixelTest Whitish(int least) {
    return [least](Rgb pixel) { return std::min({pixel.r, pixel.g, pixel.b}) >= least; };
}

double Fraction(const Platform::RgbaImage& picture, Region region, const PixelTest& test) {
    return ShareOf(picture, region, [&](int x, int y) { return test(PixelAt(picture, x, y)); });
}

std::size_t DistinctColours(const Platform::RgbaImage& picture, Region region) {
    return ColourCounts(picture, region).size();
}

double CommonestColourShare(const Platform::RgbaImage& picture, Region region) {
    const auto counts = ColourCounts(picture, region);
    std::size_t all = 0;
    std::size_t most = 0;
    for (const auto& [colour, count] : counts) {
        all += count;
        most = std::max(most, count);
    }
    return all == 0 ? 0.0 : static_cast<double>(most) / static_cast<double>(all);
}

std::optional<Region> InkBox(const Platform::RgbaImage& picture, Region region, const PixelTest& test) {
    // The box starts inside out, so the first passing pixel sets all four sides, and right stays
    // -1 when none passes.
    int left = picture.width, top = picture.height, right = -1, bottom = -1;
    ForEachPixel(picture, region, [&](int x, int y) {
        if (!test(PixelAt(picture, x, y))) return;
        left = std::min(left, x);
        top = std::min(top, y);
        // One past the pixel: ink in columns 3 to 5 of 10 gives 0.3 to 0.6.
        right = std::max(right, x + 1);
        bottom = std::max(bottom, y + 1);
    });
    if (right < 0) return std::nullopt;
    const double width = picture.width;
    const double height = picture.height;
    return Region{left / width, top / height, right / width, bottom / height};
}

// Near an edge these fractions can fall below 0 or above 1; Cover clamps them when the region is
// walked.
Region Around(const Platform::RgbaImage& picture, double x, double y, double half) {
    const double width = picture.width;
    const double height = picture.height;
    return Region{(x - half) / width, (y - half) / height, (x + half) / width, (y + half) / height};
}

double FractionDrawnOver(const Platform::RgbaImage& shown, const Platform::RgbaImage& under, Region region,
                         const std::function<Rgb(Rgb)>& expected, int tolerance) {
    // Pictures of different sizes match nowhere, so a check for a large share fails.
    if (shown.width != under.width || shown.height != under.height) return 0.0;
    return ShareOf(shown, region, [&](int x, int y) {
        return ColourDistance(PixelAt(shown, x, y), expected(PixelAt(under, x, y))) <= tolerance;
    });
}

Rgb WhiteOver(Rgb under, double alpha) {
    const auto blend = [alpha](int channel) {
        // Channel 100 at alpha 0.8 gives 20 + 204 = 224.
        return static_cast<int>(std::lround(channel * (1.0 - alpha) + 255.0 * alpha));
    };
    return {blend(under.r), blend(under.g), blend(under.b)};
}

double FractionDiffering(const Platform::RgbaImage& a, const Platform::RgbaImage& b, Region region, int tolerance) {
    // Different sizes count as wholly different, so a check for a small share fails.
    if (a.width != b.width || a.height != b.height) return 1.0;
    return ShareOf(a, region,
                   [&](int x, int y) { return ColourDistance(PixelAt(a, x, y), PixelAt(b, x, y)) > tolerance; });
}

}  // namespace BrindleTest
