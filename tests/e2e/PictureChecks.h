#pragma once
// Loose looks at a screenshot: what share of a region has a colour, how many
// colours a picture has, where the ink of a colour lies, how two pictures of
// the same moment differ. Regions are fractions of the picture, rows from the
// top, so one check holds at every window size.

#include <cstddef>
#include <functional>
#include <optional>

#include "Platform/Render/Gl/PngImage.h"

namespace BrindleTest {

struct Rgb {
    int r = 0;
    int g = 0;
    int b = 0;
};

// Left, top, right, bottom as fractions of the picture's width and height.
struct Region {
    double left = 0.0;
    double top = 0.0;
    double right = 1.0;
    double bottom = 1.0;
};

using PixelTest = std::function<bool(Rgb)>;

Rgb PixelAt(const Platform::RgbaImage& picture, int x, int y);

// The largest difference of one channel.
int ColourDistance(Rgb a, Rgb b);

// Within `tolerance` of `colour` in every channel.
PixelTest Near(Rgb colour, int tolerance);
// `colour` lit brighter or darker (a material's colour as the light shows it):
// the pixel is `colour` times one factor, within `tolerance` in every channel.
PixelTest ShadeOf(Rgb colour, int tolerance);
// Every channel at least `least`: white, or white under a tinted light.
PixelTest Whitish(int least);

// The share of the region's pixels that pass.
double Fraction(const Platform::RgbaImage& picture, Region region, const PixelTest& test);

// How many different colours the region has, and the share of its commonest one.
std::size_t DistinctColours(const Platform::RgbaImage& picture, Region region);
double CommonestColourShare(const Platform::RgbaImage& picture, Region region);

// The bounding box, as fractions, of the region's pixels that pass; nothing when none does.
std::optional<Region> InkBox(const Platform::RgbaImage& picture, Region region, const PixelTest& test);

// The square of side 2 x `half` pixels centred on pixel (x, y), rows from the top.
Region Around(const Platform::RgbaImage& picture, double x, double y, double half);

// The share of the region's pixels of `shown` that are, within `tolerance`,
// what `expected` makes of the same pixel of `under` (a picture of the same
// moment without what is drawn on top).
double FractionDrawnOver(const Platform::RgbaImage& shown, const Platform::RgbaImage& under, Region region,
                         const std::function<Rgb(Rgb)>& expected, int tolerance);
// `under` seen through white drawn at `alpha`.
Rgb WhiteOver(Rgb under, double alpha);

// The share of the region's pixels whose colours differ by more than `tolerance`
// between two pictures of one size.
double FractionDiffering(const Platform::RgbaImage& a, const Platform::RgbaImage& b, Region region, int tolerance);

}  // namespace BrindleTest
