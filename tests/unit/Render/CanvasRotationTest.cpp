// Screen elements turned about the axis out of the screen, drawn by OpenGL ES 3
// (Mesa under a private Xvfb) and read back: a long bar turned a quarter
// stands upright, turned an eighth lies along the diagonal, a child of a
// turned parent goes round with it, a filled bar turns with its fill, a
// turned text's letters run up the screen instead of across, and inside a
// scroll view's window they are kept or cut where they are drawn, turned.

#include <GLES3/gl3.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "Platform/Core/Engine.h"
#include "Platform/Render/Gl/GlCanvasPainter.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/ScrollView.h"
#include "Platform/UI/Text.h"
#include "unit/Render/GlTestWindow.h"
#include "unit/Sdl/XvfbDisplay.h"

namespace BrindleTest {
namespace {

using namespace Platform;

constexpr int Side = 200;
constexpr Vec2 Middle{100.0f, 100.0f};

bool IsRed(Rgb pixel) { return pixel.r > 200 && pixel.g < 40 && pixel.b < 40; }

class CanvasRotationTest : public ::testing::Test {
protected:
    void SetUp() override {
        SKIP_WITHOUT_XVFB(display);
        window.emplace(Side, Side);
        ASSERT_TRUE(window->Opened()) << window->Failure();
        EngineSettings settings;
        settings.echoLog = false;
        engine.emplace(settings);
        engine->GetInput().SetScreenSize(Side, Side);
        painter.emplace(*engine);
        canvas = &engine->ActiveScene().CreateObject("Canvas");
        // One canvas unit a pixel.
        canvas->AddComponent<Canvas>()->m_ScaleMode = CanvasScaleMode::ConstantPixelSize;
    }

    // An element of `size` whose pivot, its centre, sits at `at` of its parent's lower left, turned `degrees`.
    GameObject& Element(const char* name, Transform& parent, Vec2 at, Vec2 size, float degrees) {
        GameObject& object = engine->ActiveScene().CreateObject(name, &parent);
        RectTransform& rect = *object.AddComponent<RectTransform>();
        rect.m_AnchorMin = rect.m_AnchorMax = Vec2{0.0f};
        rect.m_AnchoredPosition = at;
        rect.m_SizeDelta = size;
        object.GetTransform().SetLocalRotation(Math::EulerDegrees(Vec3{0, 0, degrees}));
        return object;
    }
    Image& RedBar(GameObject& object) {
        Image& image = *object.AddComponent<Image>();
        image.SetColor(Color{1, 0, 0, 1});
        return image;
    }

    // The picture, rows from the bottom.
    void Draw() {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        RenderStats stats;
        painter->PaintCanvases(Vec2{float(Side), float(Side)}, stats);
        pixels.resize(std::size_t{Side} * Side * 4);
        glReadPixels(0, 0, Side, Side, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    }
    Rgb At(Vec2 p) const {
        const std::size_t i = (std::size_t(p.y) * Side + std::size_t(p.x)) * 4;
        return Rgb{pixels[i], pixels[i + 1], pixels[i + 2]};
    }
    // Width and height of the box round every pixel that is not black.
    Vec2 InkSize() const { return InkBox().Size(); }
    Rect InkBox() const {
        Vec2 low{1e9f}, high{-1e9f};
        for (int y = 0; y < Side; ++y)
            for (int x = 0; x < Side; ++x) {
                const Rgb c = At(Vec2{float(x), float(y)});
                if (c.r + c.g + c.b < 60) continue;
                low = glm::min(low, Vec2{float(x), float(y)});
                high = glm::max(high, Vec2{float(x + 1), float(y + 1)});
            }
        return Rect{low, high};
    }
    Text& AddText(GameObject& object, const char* letters, int size) {
        Text& text = *object.AddComponent<Text>();
        text.m_Text = letters;
        text.m_FontSize = size;
        text.m_Alignment = TextAnchor::MiddleCenter;
        return text;
    }

    XvfbDisplay display;
    std::optional<GlTestWindow> window;
    std::optional<Engine> engine;
    std::optional<GlCanvasPainter> painter;
    GameObject* canvas = nullptr;
    std::vector<std::uint8_t> pixels;
};

struct TurnCase {
    const char* name;
    float degrees;
    std::vector<Vec2> red;
    std::vector<Vec2> clear;
};

class CanvasTurnTest : public CanvasRotationTest, public ::testing::WithParamInterface<TurnCase> {};

// A bar 140 long and 20 thick about the middle of the screen.
TEST_P(CanvasTurnTest, ABarIsDrawnTurnedAboutItsPivot) {
    const TurnCase& c = GetParam();
    RedBar(Element("Bar", canvas->GetTransform(), Middle, Vec2{140, 20}, c.degrees));
    Draw();
    for (Vec2 p : c.red) EXPECT_TRUE(IsRed(At(p))) << "at " << p.x << ", " << p.y;
    for (Vec2 p : c.clear) EXPECT_FALSE(IsRed(At(p))) << "at " << p.x << ", " << p.y;
}

INSTANTIATE_TEST_SUITE_P(Render, CanvasTurnTest,
                         ::testing::Values(TurnCase{"Upright", 0, {{160, 100}, {40, 100}}, {{100, 160}, {150, 150}}},
                                           TurnCase{"AQuarterStandsUp", 90, {{100, 160}, {100, 40}}, {{160, 100}}},
                                           TurnCase{"AnEighthLiesAlongTheDiagonal",
                                                    45,
                                                    {{145, 145}, {55, 55}},
                                                    {{160, 100}, {100, 160}, {145, 55}}},
                                           TurnCase{"BackAnEighth", -45, {{145, 55}, {55, 145}}, {{145, 145}}}),
                         [](const auto& info) { return std::string(info.param.name); });

// A child 50 to the right of its parent's pivot, in a parent turned a
// quarter: drawn 50 above it, itself standing up.
TEST_F(CanvasRotationTest, AChildGoesRoundWithItsTurnedParent) {
    GameObject& parent = Element("Parent", canvas->GetTransform(), Middle, Vec2{0, 0}, 90);
    RedBar(Element("Child", parent.GetTransform(), Vec2{50, 0}, Vec2{60, 10}, 0));
    Draw();
    EXPECT_TRUE(IsRed(At(Vec2{100, 150})));
    EXPECT_TRUE(IsRed(At(Vec2{100, 175})));
    EXPECT_FALSE(IsRed(At(Vec2{150, 100}))) << "where it lies unturned";
    EXPECT_FALSE(IsRed(At(Vec2{125, 150}))) << "it is turned itself";
}

// A bar filled from its left half way, turned a quarter: its left end is at
// the bottom now, and the filled half runs from there up to the middle.
TEST_F(CanvasRotationTest, AFilledBarTurnsWithItsFill) {
    Image& bar = RedBar(Element("Bar", canvas->GetTransform(), Middle, Vec2{140, 20}, 90));
    bar.m_Type = ImageType::Filled;
    bar.m_FillMethod = FillMethod::Horizontal;
    bar.fillAmount = 0.5f;
    Draw();
    EXPECT_TRUE(IsRed(At(Vec2{100, 60})));
    EXPECT_FALSE(IsRed(At(Vec2{100, 140})));
}

// A line of letters much wider than tall, turned a quarter: its ink is taller than wide.
TEST_F(CanvasRotationTest, ATurnedTextsLettersRunUpTheScreen) {
    const auto inkOfText = [this](float degrees) {
        GameObject& object = Element("Label", canvas->GetTransform(), Middle, Vec2{180, 40}, degrees);
        AddText(object, "MMMMMM", 24);
        Draw();
        object.SetActive(false);
        return InkSize();
    };
    const Vec2 upright = inkOfText(0);
    const Vec2 turned = inkOfText(90);
    ASSERT_GT(upright.x, 2 * upright.y) << "the line lies across";
    EXPECT_GT(turned.y, 2 * turned.x) << "the turned line stands up";
    EXPECT_NEAR(turned.y, upright.x, 3.0f);
}

// A line of letters turned a quarter, standing up the middle of the screen,
// in a scroll view's window: a column about it (where its upright line
// would cross out of the window), whole or its lower half. What the window
// holds of the turned letters is drawn, and nothing outside it.
TEST_F(CanvasRotationTest, ATurnedTextInAScrollViewIsCutWhereItIsDrawn) {
    for (const float windowHeight : {200.0f, 100.0f}) {
        GameObject& window =
            Element("Window", canvas->GetTransform(), Vec2{100, windowHeight / 2}, Vec2{40, windowHeight}, 0);
        window.AddComponent<ScrollView>();
        AddText(Element("Label", window.GetTransform(), Vec2{20, 100}, Vec2{180, 40}, 90), "MMMMMM", 24);
        Draw();
        window.SetActive(false);
        const Rect ink = InkBox();
        ASSERT_LT(ink.min.x, ink.max.x) << "nothing drawn in a window " << windowHeight << " high";
        EXPECT_GE(ink.min.x, 80.0f);
        EXPECT_LE(ink.max.x, 120.0f);
        EXPECT_LE(ink.max.y, windowHeight) << "drawn above the window";
        EXPECT_GT(ink.Size().y, windowHeight == 200.0f ? 120.0f : 40.0f) << "letters the window holds are missing";
    }
}

}  // namespace
}  // namespace BrindleTest
