// The part of a filled image that shows, without a window: bars from each
// side, sweeps about a corner, an edge and the centre, both ways round.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "Platform/Render/Gl/ImageFill.h"

namespace BrindleTest {
namespace {

using namespace Platform;

// Twice the signed area of the triangle spanned by a and b, positive when b lies counterclockwise
// from a with y up.
float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// Adds up the triangles that share points[0]; four points give (0,1,2) and (0,2,3), and fewer than
// three give 0. Each triangle counts as positive, so either winding works, but a fan folded over
// itself comes out too large.
float Area(const FillFan& fan) {
    float area = 0.0f;
    for (int i = 1; i + 1 < fan.count; ++i)
        area += std::abs(
                    Cross(fan.points[std::size_t(i)] - fan.points[0], fan.points[std::size_t(i + 1)] - fan.points[0])) /
                2;
    return area;
}

// A point is inside a triangle when it lies on the same side of all three edges, whichever way the
// triangle winds. Points exactly on an edge count as covered, so a case's hidden point must lie
// clear of the border.
bool Covers(const FillFan& fan, Vec2 p) {
    for (int i = 1; i + 1 < fan.count; ++i) {
        const Vec2 a = fan.points[0], b = fan.points[std::size_t(i)], c = fan.points[std::size_t(i + 1)];
        const float d1 = Cross(b - a, p - a), d2 = Cross(c - b, p - b), d3 = Cross(a - c, p - c);
        if ((d1 >= 0 && d2 >= 0 && d3 >= 0) || (d1 <= 0 && d2 <= 0 && d3 <= 0)) return true;
    }
    return false;
}

struct FillCase {
    const char* name;
    FillMethod method;
    // What the number selects depends on the method: 0 is the left side for Horizontal, the bottom
    // for Radial360 and the lower left corner for Radial90.
    int origin;
    bool clockwise;
    float fraction;
    float area;
    // Both points are in the image's own coordinates, 0 to 1 with y up: filling from the top shows
    // y 0.75.
    Vec2 shown;
    Vec2 hidden;
};

class CanvasFillTest : public ::testing::TestWithParam<FillCase> {};

TEST_P(CanvasFillTest, ShowsItsFractionFromItsOriginInItsDirection) {
    const FillCase& c = GetParam();
    const FillFan fan = FilledPart(c.method, c.origin, c.clockwise, c.fraction);
    EXPECT_NEAR(Area(fan), c.area, 1e-4f);
    EXPECT_TRUE(Covers(fan, c.shown));
    EXPECT_FALSE(Covers(fan, c.hidden));
    // There is no tolerance here, so points must end exactly on the image's border and never just
    // past it.
    for (int i = 0; i < fan.count; ++i) {
        const Vec2 p = fan.points[std::size_t(i)];
        EXPECT_TRUE(p.x >= 0 && p.x <= 1 && p.y >= 0 && p.y <= 1) << "point " << i << " leaves the image";
    }
}

// Clockwise from the bottom, a quarter turn runs from six to nine o'clock and shows the lower left
// quarter; the other way it shows the lower right. The whole turn hides nothing, so its hidden
// point lies outside the image.
INSTANTIATE_TEST_SUITE_P(
    Canvas, CanvasFillTest,
    ::testing::Values(
        FillCase{"HalfFromTheLeft", FillMethod::Horizontal, 0, true, 0.5f, 0.5f, {0.25f, 0.5f}, {0.75f, 0.5f}},
        FillCase{"QuarterFromTheRight", FillMethod::Horizontal, 1, true, 0.25f, 0.25f, {0.9f, 0.5f}, {0.6f, 0.5f}},
        FillCase{"HalfFromTheTop", FillMethod::Vertical, 1, true, 0.5f, 0.5f, {0.5f, 0.75f}, {0.5f, 0.25f}},
        FillCase{"QuarterTurnClockwiseFromTheBottom",
                 FillMethod::Radial360,
                 0,
                 true,
                 0.25f,
                 0.25f,
                 {0.25f, 0.25f},
                 {0.75f, 0.25f}},
        FillCase{"QuarterTurnTheOtherWayFromTheBottom",
                 FillMethod::Radial360,
                 0,
                 false,
                 0.25f,
                 0.25f,
                 {0.75f, 0.25f},
                 {0.25f, 0.25f}},
        FillCase{
            "ThreeQuartersFromTheTop", FillMethod::Radial360, 2, true, 0.75f, 0.75f, {0.75f, 0.25f}, {0.25f, 0.75f}},
        FillCase{"WholeTurn", FillMethod::Radial360, 3, true, 1.0f, 1.0f, {0.1f, 0.9f}, {2.0f, 2.0f}},
        FillCase{"HalfAboutTheLowerLeftCorner", FillMethod::Radial90, 0, true, 0.5f, 0.5f, {0.2f, 0.8f}, {0.8f, 0.2f}},
        FillCase{"HalfAboutTheUpperRightCornerTheOtherWay",
                 FillMethod::Radial90,
                 2,
                 false,
                 0.5f,
                 0.5f,
                 {0.2f, 0.8f},
                 {0.8f, 0.2f}},
        FillCase{"HalfAboutTheBottomEdge", FillMethod::Radial180, 0, true, 0.5f, 0.5f, {0.25f, 0.5f}, {0.75f, 0.5f}}),
    [](const auto& info) { return std::string(info.param.name); });

// The fan must have no points at all, which is stricter than having no area.
TEST(CanvasFillNothingTest, AFractionOfZeroShowsNothingWhateverTheMethod) {
    for (FillMethod method : {FillMethod::Horizontal, FillMethod::Vertical, FillMethod::Radial90, FillMethod::Radial180,
                              FillMethod::Radial360})
        EXPECT_EQ(FilledPart(method, 1, true, 0.0f).count, 0) << static_cast<int>(method);
}

}  // namespace
}  // namespace BrindleTest
