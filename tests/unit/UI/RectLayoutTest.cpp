// Rectangles in canvas units and in screen pixels: anchors as points and
// stretched, pivots, scale through a parent, and the canvas scaler on phone
// screens of two sizes and on a landscape one.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "unit/UI/UIFixture.h"

namespace UITest {
namespace {

// Tables of layouts and screens go through the engine and are compared with rectangles and canvas
// sizes worked out by hand. The first parameterised test sets the screen, then the canvas's match,
// hangs an element under the canvas or a panel, and reads its rectangle in both units. The second
// checks the canvas alone: its scale, its size and the way back from pixels. A last test takes a
// fixed scale and an element with no canvas. No frame is stepped, so the values must be right as
// soon as they are read.
struct LayoutCase {
    const char* name;
    Vec2 screen;
    float match;
    std::optional<Layout> panel;  // an element between the canvas and the one measured
    Layout element;
    Rect canvasRect;
    Rect screenRect;
};

// The canvas's design size as well: at this screen one canvas unit is one pixel, so both
// rectangles of a row are equal.
constexpr Vec2 Portrait{1080.0f, 1920.0f};
constexpr Vec2 SmallPortrait{540.0f, 960.0f};
constexpr Vec2 Landscape{1920.0f, 1080.0f};
// The size delta is added to the span between the anchors, so zero over anchors 0..1 gives exactly
// the parent's rectangle.
const Layout Stretched{Vec2{0.0f}, Vec2{1.0f}, Vec2{0.5f}, Vec2{0.0f}, Vec2{0.0f}};

Rect R(float x0, float y0, float x1, float y1) { return Rect{Vec2{x0, y0}, Vec2{x1, y1}}; }

// With stretched anchors the pivot shares out the size delta: -100 on 1080 leaves 980, which pivot
// 0.5 sets at 50..1030 and pivot 0 at 0..980. Under a parent scaled by 0.5, a 400 panel at 100
// covers 100..300 and the child's 100 units shrink to 50, hence 250..300. Landscape matching width
// scales by 1920/1080, so the canvas is 607.5 tall, its centre 303.75 and the element
// 253.75..353.75. Halfway, the ratios 16/9 and 9/16 blend to 1 as a geometric mean; a plain
// average would give 1.17.
const LayoutCase LayoutCases[] = {
    {"PointAnchorAtTheCentre", Portrait, 0.0f, std::nullopt, Layout{}, R(490, 910, 590, 1010), R(490, 910, 590, 1010)},
    {"StretchedOverTheCanvas", Portrait, 0.0f, std::nullopt, Stretched, R(0, 0, 1080, 1920), R(0, 0, 1080, 1920)},
    {"StretchedWithAnInset", Portrait, 0.0f, std::nullopt,
     Layout{Vec2{0.0f}, Vec2{1.0f}, Vec2{0.5f}, Vec2{0.0f}, Vec2{-100.0f, -200.0f}}, R(50, 100, 1030, 1820),
     R(50, 100, 1030, 1820)},
    {"StretchedWithTheInsetOnTheFarSideOfThePivot", Portrait, 0.0f, std::nullopt,
     Layout{Vec2{0.0f}, Vec2{1.0f}, Vec2{0.0f}, Vec2{0.0f}, Vec2{-100.0f, -100.0f}}, R(0, 0, 980, 1820),
     R(0, 0, 980, 1820)},
    {"StretchedAcrossTheTop", Portrait, 0.0f, std::nullopt,
     Layout{Vec2{0.0f, 1.0f}, Vec2{1.0f, 1.0f}, Vec2{0.5f, 1.0f}, Vec2{0.0f, -20.0f}, Vec2{0.0f, 150.0f}},
     R(0, 1750, 1080, 1900), R(0, 1750, 1080, 1900)},
    {"LowerLeftCornerAndPivot", Portrait, 0.0f, std::nullopt, At(Vec2{10.0f, 20.0f}, Vec2{200.0f, 100.0f}),
     R(10, 20, 210, 120), R(10, 20, 210, 120)},
    {"UpperRightCornerAndPivot", Portrait, 0.0f, std::nullopt,
     Layout{Vec2{1.0f}, Vec2{1.0f}, Vec2{1.0f}, Vec2{-10.0f, -20.0f}, Vec2{200.0f, 100.0f}}, R(870, 1800, 1070, 1900),
     R(870, 1800, 1070, 1900)},
    {"ScaleGrowsAboutThePivot", Portrait, 0.0f, std::nullopt,
     Layout{Vec2{0.5f}, Vec2{0.5f}, Vec2{0.0f}, Vec2{0.0f}, Vec2{100.0f}, 2.0f}, R(540, 960, 740, 1160),
     R(540, 960, 740, 1160)},
    {"ParentScaleAppliesToTheChild", Portrait, 0.0f,
     Layout{Vec2{0.0f}, Vec2{0.0f}, Vec2{0.0f}, Vec2{100.0f}, Vec2{400.0f}, 0.5f},
     Layout{Vec2{1.0f}, Vec2{1.0f}, Vec2{1.0f}, Vec2{0.0f}, Vec2{100.0f}}, R(250, 250, 300, 300),
     R(250, 250, 300, 300)},
    {"ChildStretchedInAnOffCentrePanel", Portrait, 0.0f, At(Vec2{100.0f, 200.0f}, Vec2{300.0f, 400.0f}),
     Layout{Vec2{0.0f}, Vec2{1.0f}, Vec2{0.5f}, Vec2{10.0f, 0.0f}, Vec2{-20.0f}}, R(120, 210, 400, 590),
     R(120, 210, 400, 590)},
    {"HalfSizedPhoneHalvesThePixels", SmallPortrait, 0.0f, std::nullopt, At(Vec2{100.0f}, Vec2{200.0f}),
     R(100, 100, 300, 300), R(50, 50, 150, 150)},
    {"HalfSizedPhoneStretched", SmallPortrait, 1.0f, std::nullopt, Stretched, R(0, 0, 1080, 1920), R(0, 0, 540, 960)},
    {"LandscapeMatchingWidth", Landscape, 0.0f, std::nullopt, Layout{}, R(490, 253.75f, 590, 353.75f),
     R(871.11f, 451.11f, 1048.89f, 628.89f)},
    {"LandscapeMatchingHeight", Landscape, 1.0f, std::nullopt, Stretched, R(0, 0, 3413.33f, 1920), R(0, 0, 1920, 1080)},
    {"LandscapeHalfwayKeepsUnitsAsPixels", Landscape, 0.5f, std::nullopt, Layout{}, R(910, 490, 1010, 590),
     R(910, 490, 1010, 590)},
};

// The parameter type is part of the suite, so the two tables need a class each.
class RectLayoutTest : public UIFixture, public ::testing::WithParamInterface<LayoutCase> {};

void ExpectNear(const Rect& actual, const Rect& expected, const char* what) {
    // The table rounds to two decimals (3413.33 for 1920 / 0.5625), so exact comparison would fail
    // on right results.
    constexpr float Tolerance = 0.01f;
    EXPECT_NEAR(actual.min.x, expected.min.x, Tolerance) << what;
    EXPECT_NEAR(actual.min.y, expected.min.y, Tolerance) << what;
    EXPECT_NEAR(actual.max.x, expected.max.x, Tolerance) << what;
    EXPECT_NEAR(actual.max.y, expected.max.y, Tolerance) << what;
}

TEST_P(RectLayoutTest, PlacesTheRectangle) {
    const LayoutCase& c = GetParam();
    engine.GetInput().SetScreenSize(static_cast<int>(c.screen.x), static_cast<int>(c.screen.y));
    GameObject& canvas = AddCanvas("Canvas");
    canvas.GetComponent<Canvas>()->m_MatchWidthOrHeight = c.match;
    // Without a panel the element hangs straight on the canvas, so no other offset or scale enters
    // the result.
    GameObject& parent = c.panel ? AddElement("Panel", canvas, *c.panel) : canvas;
    const RectTransform& rect = *AddElement("Element", parent, c.element).GetComponent<RectTransform>();

    ExpectNear(rect.CanvasRect(), c.canvasRect, "canvas units");
    ExpectNear(rect.ScreenRect(), c.screenRect, "screen pixels");
}

// The row's name becomes the test's name, so it must be unique in its table and hold no spaces or
// punctuation.
INSTANTIATE_TEST_SUITE_P(UI, RectLayoutTest, ::testing::ValuesIn(LayoutCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct ScalerCase {
    const char* name;
    Vec2 screen;
    float match;
    float scaleFactor;
    Vec2 canvasSize;
    // Rows that leave the mode out blend by `match`; the expanding rows have to name theirs.
    CanvasScreenMatchMode mode = CanvasScreenMatchMode::MatchWidthOrHeight;
};

// Each canvas size is the screen divided by the scale: matching height on 1080 x 2400 gives 2400 /
// 1920 = 1.25, hence 864 x 1920. Expanding takes the smaller ratio: the tablet has 1536 / 1080 =
// 1.42 and 2048 / 1920 = 1.07, so 1.07 wins and the canvas is 1440 wide, more than the reference
// 1080.
const ScalerCase ScalerCases[] = {
    {"DesignSize", Portrait, 0.0f, 1.0f, Portrait},
    {"HalfSize", SmallPortrait, 0.5f, 0.5f, Portrait},
    {"TallPhoneMatchingWidth", Vec2{1080.0f, 2400.0f}, 0.0f, 1.0f, Vec2{1080.0f, 2400.0f}},
    {"TallPhoneMatchingHeight", Vec2{1080.0f, 2400.0f}, 1.0f, 1.25f, Vec2{864.0f, 1920.0f}},
    {"LandscapeMatchingWidth", Landscape, 0.0f, 16.0f / 9.0f, Vec2{1080.0f, 607.5f}},
    {"LandscapeMatchingHeight", Landscape, 1.0f, 0.5625f, Vec2{3413.33f, 1920.0f}},
    // Expanding: the reference rectangle fits whole, whatever the match says.
    {"TallPhoneExpanding", Vec2{1080.0f, 2400.0f}, 0.5f, 1.0f, Vec2{1080.0f, 2400.0f}, CanvasScreenMatchMode::Expand},
    {"TabletExpanding", Vec2{1536.0f, 2048.0f}, 0.5f, 2048.0f / 1920.0f, Vec2{1440.0f, 1920.0f},
     CanvasScreenMatchMode::Expand},
    {"LandscapeExpanding", Landscape, 0.0f, 0.5625f, Vec2{3413.33f, 1920.0f}, CanvasScreenMatchMode::Expand},
};

class CanvasScalerTest : public UIFixture, public ::testing::WithParamInterface<ScalerCase> {};

TEST_P(CanvasScalerTest, MapsCanvasUnitsToPixels) {
    const ScalerCase& c = GetParam();
    engine.GetInput().SetScreenSize(static_cast<int>(c.screen.x), static_cast<int>(c.screen.y));
    Canvas& canvas = *AddCanvas("Canvas").GetComponent<Canvas>();
    canvas.m_MatchWidthOrHeight = c.match;
    canvas.m_ScreenMatchMode = c.mode;

    EXPECT_NEAR(canvas.ScaleFactor(), c.scaleFactor, 1e-4f);
    EXPECT_NEAR(canvas.Size().x, c.canvasSize.x, 0.01f);
    EXPECT_NEAR(canvas.Size().y, c.canvasSize.y, 0.01f);
    // The far corner is used because the origin maps to zero at any scale and would prove nothing.
    const Vec2 corner = canvas.ScreenToCanvas(c.screen);
    EXPECT_NEAR(corner.x, c.canvasSize.x, 0.01f) << "the screen's upper right corner is the canvas's";
    EXPECT_NEAR(corner.y, c.canvasSize.y, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(UI, CanvasScalerTest, ::testing::ValuesIn(ScalerCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UIFixture, ConstantPixelSizeCanvasAndObjectsOnNoCanvas) {
    Canvas& canvas = *AddCanvas("Canvas").GetComponent<Canvas>();
    canvas.m_ScaleMode = CanvasScaleMode::ConstantPixelSize;
    canvas.m_ScaleFactor = 2.0f;
    // The 1080 x 1920 screen divided by the fixed factor 2.
    EXPECT_EQ(canvas.Size(), (Vec2{540.0f, 960.0f}));

    // Without a canvas the screen is the parent, one unit a pixel.
    GameObject& loose = scene().CreateObject("Loose");
    const RectTransform& rect =
        *AddElement("Element", loose, At(Vec2{10.0f}, Vec2{20.0f})).GetComponent<RectTransform>();
    // From 10 to 10 + 20. The other canvas in the scene has a factor of 2, which must not reach
    // this element: it would give 20..60.
    EXPECT_EQ(rect.ScreenRect(), (Rect{Vec2{10.0f}, Vec2{30.0f}}));
    EXPECT_EQ(rect.Size(), (Vec2{20.0f}));
}

}  // namespace
}  // namespace UITest
