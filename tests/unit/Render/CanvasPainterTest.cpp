// The canvases and world texts as drawn by OpenGL ES 3 (Mesa under a private
// Xvfb), read back from an offscreen picture of the screen's size: where an
// image's colour lands, a half fill, texts at their anchors, the Persian
// level label in real letters, texts that grow with the window, a missing
// picture, pictures of any size and pictures read ahead, draw calls batched
// by texture, world texts behind the world and far away.

#include <GLES3/gl3.h>
#include <SDL.h>
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Core/Engine.h"
#include "Platform/Render/Gl/GlCanvasPainter.h"
#include "Platform/Render/Gl/PngImage.h"
#include "Platform/Render/TextMesh.h"
#include "Platform/Render/Texture.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/Font.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"
#include "UI/ScreenText.h"
#include "e2e/TempDir.h"
#include "unit/Sdl/XvfbDisplay.h"

namespace BrindleTest {
namespace {

using namespace Platform;

// One display, window and GLES 3 context for the whole suite; the pictures are drawn offscreen.
struct GlesContext {
    // As a member it outlives the destructor's body, which closes the context, the window and
    // SDL's video while the display is still there.
    XvfbDisplay display;
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    // Empty when the context is ready. Otherwise it holds the reason, and every test is skipped
    // with it.
    std::string failure;

    GlesContext() {
        if (!display.Started()) {
            failure = "Xvfb cannot start: " + display.Failure();
            return;
        }
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            failure = SDL_GetError();
            return;
        }
        // SDL applies these attributes when it creates the window, so they must be set before
        // that.
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        window = SDL_CreateWindow("Canvas test", 0, 0, 64, 64, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        context = window ? SDL_GL_CreateContext(window) : nullptr;
        if (!context) failure = SDL_GetError();
    }
    ~GlesContext() {
        // Taken down in the reverse of the order in which they were made.
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
};

// A colour and depth picture of the screen's size to draw into and read back, rows from the bottom.
class Offscreen {
public:
    // Leaves its framebuffer bound, so Clear, the painter and Read all work on this picture
    // without naming it. That holds only while a single Offscreen exists.
    Offscreen(int width, int height) : m_Width(width), m_Height(height) {
        glGenFramebuffers(1, &m_Framebuffer);
        glGenRenderbuffers(2, m_Renderbuffers);
        glBindRenderbuffer(GL_RENDERBUFFER, m_Renderbuffers[0]);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
        glBindRenderbuffer(GL_RENDERBUFFER, m_Renderbuffers[1]);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
        glBindFramebuffer(GL_FRAMEBUFFER, m_Framebuffer);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, m_Renderbuffers[0]);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, m_Renderbuffers[1]);
    }
    ~Offscreen() {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glDeleteRenderbuffers(2, m_Renderbuffers);
        glDeleteFramebuffers(1, &m_Framebuffer);
    }
    bool Complete() const { return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE; }

    // Zero bytes are what Ink takes for not drawn. A depth of 1 leaves room for everything, while
    // 0 acts like a world that is nearer at every pixel.
    void Clear(float depth = 1.0f) {
        glViewport(0, 0, m_Width, m_Height);
        glClearColor(0, 0, 0, 0);
        glClearDepthf(depth);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    // At, Ink and the counts look at this copy, so they show the picture as of the last Read and
    // not what has been drawn since.
    void Read() {
        m_Pixels.resize(static_cast<std::size_t>(m_Width) * m_Height * 4);
        glReadPixels(0, 0, m_Width, m_Height, GL_RGBA, GL_UNSIGNED_BYTE, m_Pixels.data());
    }
    // 0xRRGGBBAA at column x, row y from the bottom.
    std::uint32_t At(int x, int y) const {
        // Four bytes per pixel, row after row: on a 1080-wide picture, column 2 of row 1 starts at
        // byte (1080 + 2) * 4 = 4328.
        const std::uint8_t* p = &m_Pixels[(static_cast<std::size_t>(y) * m_Width + x) * 4];
        return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
    }
    // The box around every pixel drawn, or nothing.
    std::optional<Rect> Ink() const {
        // Starts inside out so that the first drawn pixel sets both corners.
        Rect ink{Vec2{1e9f}, Vec2{-1e9f}};
        bool any = false;
        for (int y = 0; y < m_Height; ++y)
            for (int x = 0; x < m_Width; ++x)
                if (At(x, y) != 0) {
                    any = true;
                    ink.min = glm::min(ink.min, Vec2(float(x), float(y)));
                    // The far edges lie one past the last pixel: a single pixel at (5, 5) gives a
                    // box from 5 to 6, of size 1.
                    ink.max = glm::max(ink.max, Vec2(float(x + 1), float(y + 1)));
                }
        return any ? std::optional<Rect>(ink) : std::nullopt;
    }
    // Calls the test on every pixel without stopping early, so a test may also gather something as
    // it goes, as the far-away world text test does.
    template <class Test>
    int CountWhere(Test test) const {
        int count = 0;
        for (int y = 0; y < m_Height; ++y)
            for (int x = 0; x < m_Width; ++x) count += test(At(x, y)) ? 1 : 0;
        return count;
    }
    int Count(std::uint32_t colour) const {
        return CountWhere([colour](std::uint32_t c) { return c == colour; });
    }
    // Refers to the buffer that the next Read fills again. Copy it to keep a picture for
    // comparison.
    const std::vector<std::uint8_t>& Pixels() const { return m_Pixels; }

private:
    int m_Width;
    int m_Height;
    GLuint m_Framebuffer = 0;
    GLuint m_Renderbuffers[2] = {0, 0};
    std::vector<std::uint8_t> m_Pixels;
};

class CanvasPainterTest : public ::testing::Test {
protected:
    // Suites derived from this class run this as well, so each has its own context, and gl is null
    // again after it.
    static void SetUpTestSuite() { gl = new GlesContext(); }
    static void TearDownTestSuite() {
        delete gl;
        gl = nullptr;
    }

    void SetUp() override {
        // Comes before any GL call, since there is no context to make one in. TearDown still runs
        // after a skip and finds both pointers null.
        if (!gl->failure.empty()) GTEST_SKIP() << "no GLES 3 context: " << gl->failure;
        // At this size one canvas unit is one pixel, which the pixel positions and counts in the
        // tests rely on.
        Resize(1080, 1920);
        painter = std::make_unique<GlCanvasPainter>(engine);
        canvas = &scene().CreateObject("Canvas");
        canvas->AddComponent<Canvas>();
    }
    void TearDown() override {
        // Both are released here, while the suite's context still exists.
        painter.reset();
        screen.reset();
    }

    // Static because it is called while the fixture's members are still being initialised. The
    // content root is the test's own directory, so pictures written there are found by their
    // relative names.
    static EngineSettings Settings(const TempDir& dir) {
        EngineSettings settings;
        settings.echoLog = false;
        settings.contentRoot = dir.Path();
        return settings;
    }

    Scene& scene() { return engine.ActiveScene(); }

    void Resize(int width, int height) {
        size = Vec2(float(width), float(height));
        engine.GetInput().SetScreenSize(width, height);
        // The old picture must go before the new one is made. Its destructor binds framebuffer 0,
        // and if it ran afterwards, drawing would go to the window and not to the new picture.
        screen.reset();
        screen = std::make_unique<Offscreen>(width, height);
        ASSERT_TRUE(screen->Complete());
    }

    // A rectangle from `min`, `extent` canvas units, at the lower left of the canvas.
    GameObject& Element(const std::string& name, Vec2 min, Vec2 extent) {
        GameObject& object = scene().CreateObject(name, &canvas->GetTransform());
        RectTransform& rect = *object.AddComponent<RectTransform>();
        // With anchors and pivot all at the lower left corner, the anchored position is the
        // rectangle's own lower left and the size delta is its full size.
        rect.m_AnchorMin = rect.m_AnchorMax = rect.m_Pivot = Vec2{0.0f};
        rect.m_AnchoredPosition = min;
        rect.m_SizeDelta = extent;
        return object;
    }
    Image& AddImage(const std::string& name, Vec2 min, Vec2 extent, Color color) {
        Image& image = *Element(name, min, extent).AddComponent<Image>();
        image.SetColor(color);
        return image;
    }
    Text& AddText(const std::string& name, Vec2 min, Vec2 extent, std::string value, TextAnchor anchor) {
        Text& text = *Element(name, min, extent).AddComponent<Text>();
        text.m_Text = std::move(value);
        text.m_FontSize = 60;
        text.m_Alignment = anchor;
        return text;
    }

    // A 2 x 2 picture (0xRRGGBBAA, rows from the top) in the test's content, and its texture asset.
    Texture& Picture(const std::string& file, std::array<std::uint32_t, 4> pixels) {
        // Item 0 is the upper left pixel, 1 the upper right, 2 the lower left and 3 the lower
        // right.
        return Picture(file, 2, 2, [&](int x, int y) { return pixels[static_cast<std::size_t>(2 * y + x)]; });
    }
    Texture& Picture(const std::string& file, int width, int height,
                     const std::function<std::uint32_t(int x, int y)>& pixelAt) {
        RgbaImage image;
        image.width = width;
        image.height = height;
        // Writes rows from the top and bytes from the highest down, so 0xFF0000FF becomes FF 00 00
        // FF: red, green, blue, alpha.
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                for (int shift : {24, 16, 8, 0})
                    image.pixels.push_back(static_cast<std::uint8_t>(pixelAt(x, y) >> shift));
        std::filesystem::create_directories((dir / file).parent_path());
        std::string error;
        EXPECT_TRUE(WritePng(dir / file, image, error)) << error;
        Texture& texture = *textures.emplace_back(std::make_unique<Texture>());
        // Only the file is named here. The picture is read once the painter needs it, and the
        // tests find the texture's width and height filled in after that.
        texture.m_File = file;
        return texture;
    }

    // Each call starts from a cleared picture and fresh counts, so what a test reads belongs to
    // one frame only.
    RenderStats Paint() {
        RenderStats stats;
        screen->Clear();
        painter->PaintCanvases(size, stats);
        screen->Read();
        return stats;
    }

    static inline GlesContext* gl = nullptr;
    // Declared before the engine, whose settings are built from it.
    TempDir dir;
    Engine engine{Settings(dir)};
    // Held by pointer so that the references given out by Picture stay good when the list grows.
    std::vector<std::unique_ptr<Texture>> textures;
    std::unique_ptr<GlCanvasPainter> painter;
    std::unique_ptr<Offscreen> screen;
    GameObject* canvas = nullptr;
    Vec2 size{0.0f};
};

constexpr std::uint32_t Red = 0xFF0000FF;

TEST_F(CanvasPainterTest, AnImageFillsItsRectangleWithItsColourAndNothingElse) {
    AddImage("Box", Vec2{100, 200}, Vec2{300, 400}, Color{1, 0, 0, 1});
    const RenderStats stats = Paint();
    EXPECT_EQ(screen->At(100, 200), Red);
    // The last pixel inside: 300 columns from 100 end at 399, and 400 rows from 200 end at 599.
    // The checks below look one pixel beyond the left, right and top edges.
    EXPECT_EQ(screen->At(399, 599), Red);
    EXPECT_EQ(screen->At(99, 300), 0u);
    EXPECT_EQ(screen->At(400, 300), 0u);
    EXPECT_EQ(screen->At(200, 600), 0u);
    EXPECT_EQ(screen->Count(Red), 300 * 400);
    EXPECT_EQ(stats.drawCalls, 1);
    EXPECT_EQ(stats.triangles, 2);
}

TEST_F(CanvasPainterTest, ALaterSiblingIsDrawnOverAnEarlierOneAndBlendsByItsAlpha) {
    AddImage("Panel", Vec2{0, 0}, Vec2{200, 200}, Color{1, 1, 1, 1});
    // The tint overlaps the panel from x 100 to 200 and lies over nothing from 200 to 300, so one
    // picture shows both kinds of blending.
    AddImage("Tint", Vec2{100, 0}, Vec2{200, 200}, Color{1, 0, 0, 0.5f});
    Paint();
    EXPECT_EQ(screen->At(50, 50), 0xFFFFFFFFu);
    const std::uint32_t over = screen->At(150, 50);
    EXPECT_EQ(over >> 24, 0xFFu);
    // Half red over white keeps red at full, 0.5 + 0.5, and leaves half of the green: about 128.
    EXPECT_NEAR(double((over >> 16) & 0xFF), 128.0, 2.0) << std::hex << over;
    EXPECT_EQ(over & 0xFF, 0xFFu);
    const std::uint32_t alone = screen->At(250, 50);
    EXPECT_NEAR(double(alone >> 24), 128.0, 2.0) << "half of red over nothing, premultiplied: " << std::hex << alone;
    EXPECT_NEAR(double(alone & 0xFF), 128.0, 2.0);
}

TEST_F(CanvasPainterTest, ACanvasOfLowerSortOrderIsDrawnBelowThoughShownLater) {
    AddImage("Top", Vec2{0, 0}, Vec2{100, 100}, Color{1, 0, 0, 1});
    GameObject& backdrop = scene().CreateObject("Backdrop");
    // This canvas is made after the fixture's one, so it would cover the red box if creation order
    // decided.
    backdrop.AddComponent<Canvas>()->m_SortingOrder = -1;
    GameObject& sky = scene().CreateObject("Sky", &backdrop.GetTransform());
    // No rectangle is set up for the sky; it fills its canvas all the same.
    sky.AddComponent<Image>()->SetColor(Color{0, 0, 1, 1});
    Paint();
    EXPECT_EQ(screen->At(50, 50), Red);
    EXPECT_EQ(screen->At(500, 500), 0x0000FFFFu) << "the backdrop covers its whole canvas";
}

TEST_F(CanvasPainterTest, AFilledImageAtOneHalfFromTheLeftCoversItsLeftHalf) {
    Image& bar = AddImage("Bar", Vec2{100, 100}, Vec2{400, 100}, Color{1, 0, 0, 1});
    bar.m_Type = ImageType::Filled;
    bar.m_FillMethod = FillMethod::Horizontal;
    // Half of 400 is 200 columns, from 100 to 299, so the change falls exactly between the two
    // pixels checked below.
    bar.fillAmount = 0.5f;
    Paint();
    EXPECT_EQ(screen->Count(Red), 200 * 100);
    EXPECT_EQ(screen->At(299, 150), Red);
    EXPECT_EQ(screen->At(300, 150), 0u);
}

struct AnchorCase {
    const char* name;
    TextAnchor anchor;
    // Tells, with `top`, which sides of the rectangle the letters should sit against; false means
    // the opposite side.
    bool left;
    bool top;
};

class CanvasTextAnchorTest : public CanvasPainterTest, public ::testing::WithParamInterface<AnchorCase> {};

TEST_P(CanvasTextAnchorTest, ATextIsDrawnInsideItsRectangleAtItsAnchor) {
    const Rect box{Vec2{100, 300}, Vec2{900, 800}};
    AddText("Label", box.min, box.Size(), "Level 7", GetParam().anchor);
    Paint();
    const std::optional<Rect> ink = screen->Ink();
    ASSERT_TRUE(ink) << "nothing drawn";
    EXPECT_GE(ink->min.x, box.min.x);
    EXPECT_GE(ink->min.y, box.min.y);
    EXPECT_LE(ink->max.x, box.max.x);
    EXPECT_LE(ink->max.y, box.max.y);
    EXPECT_GT(ink->Size().y, 40.0f) << "a 60-unit text on a 1080-wide screen";
    // Letters seldom touch the edge of their line, so some pixels of space are allowed on the
    // anchored sides.
    const float near = 20.0f;
    if (GetParam().left) {
        EXPECT_LT(ink->min.x - box.min.x, near);
    } else {
        EXPECT_LT(box.max.x - ink->max.x, near);
    }
    if (GetParam().top) {
        EXPECT_LT(box.max.y - ink->max.y, near);
    } else {
        EXPECT_LT(ink->min.y - box.min.y, near);
    }
}

INSTANTIATE_TEST_SUITE_P(Canvas, CanvasTextAnchorTest,
                         ::testing::Values(AnchorCase{"UpperLeft", TextAnchor::UpperLeft, true, true},
                                           AnchorCase{"LowerRight", TextAnchor::LowerRight, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CanvasPainterTest, ThePersianLevelLabelIsDrawnInLettersNotInBoxes) {
    const std::string label = "1" + std::string(Dunro::Brindle::UI::LevelWordPersian);
    Text& text = AddText("Level", Vec2{100, 800}, Vec2{880, 200}, label, TextAnchor::MiddleCenter);
    Paint();
    // A copy, because the next Paint overwrites the buffer and the label would otherwise be
    // compared with itself.
    const std::vector<std::uint8_t> persian = screen->Pixels();
    ASSERT_TRUE(screen->Ink());
    // The same number of letters, each the font's box glyph.
    text.m_Text = "1  \u4E2D\u4E2D\u4E2D\u4E2D\u4E2D";
    Paint();
    const std::vector<std::uint8_t>& boxes = screen->Pixels();
    std::size_t differing = 0;
    // Compares just the alpha byte of each pixel, which tells the shapes apart whatever the
    // colours are.
    for (std::size_t at = 0; at < persian.size(); at += 4) differing += persian[at + 3] != boxes[at + 3];
    EXPECT_GT(differing, 2000u) << "the label looks like a row of boxes";
    EXPECT_EQ(engine.GetLog().Count("has no glyph"), 1u) << "only the boxes drawn on purpose lack a glyph";
    const int face = painter->FaceOf(nullptr);
    // These are Arabic presentation forms, letters already in their joined shapes. Glyph 0 is the
    // one a font shows for characters it lacks, so each of them must have another.
    for (char32_t letter : {0xFEEA, 0xFEE0, 0xFEA3, 0xFEAE, 0xFEE3})
        EXPECT_NE(painter->Atlas().GlyphIndex(face, letter), 0u) << std::hex << unsigned(letter);
}

TEST_F(CanvasPainterTest, ATextGrowsWithTheWindow) {
    AddText("Label", Vec2{100, 800}, Vec2{880, 300}, "Level 12", TextAnchor::MiddleCenter);
    // Half the size on both sides. The rectangle and font size are in canvas units and stay as
    // they are, so all of the growth comes from the screen.
    Resize(540, 960);
    Paint();
    const std::optional<Rect> small = screen->Ink();
    Resize(1080, 1920);
    Paint();
    const std::optional<Rect> large = screen->Ink();
    ASSERT_TRUE(small && large);
    // The tolerance leaves room for letters that are drawn afresh at each size and end on whole
    // pixels.
    EXPECT_NEAR(large->Size().x / small->Size().x, 2.0f, 0.15f);
    EXPECT_NEAR(large->Size().y / small->Size().y, 2.0f, 0.15f);
    EXPECT_NEAR(large->Center().x / small->Center().x, 2.0f, 0.05f);
    EXPECT_NEAR(large->Center().y / small->Center().y, 2.0f, 0.05f);
}

// A picture the game cannot use, missing or past the budget (one side past
// what a phone takes: refused from its header, never uploaded), is one log
// line and its image drawn as a quad of the image's colour.
TEST_F(CanvasPainterTest, AnUnusablePictureIsOneLogLineAndAQuadOfTheImageColour) {
    RgbaImage wide;
    // One pixel past the limit on one side only; with a height of 1 the file stays small.
    wide.width = MaxPictureSide + 1;
    wide.height = 1;
    wide.pixels.assign(PictureBytes(MaxPictureSide + 1, 1), 0);  // clear: drawn, it would hide the colour
    std::filesystem::create_directories(dir / "textures");
    std::string error;
    ASSERT_TRUE(WritePng(dir / "textures/wide.png", wide, error)) << error;
    const std::pair<const char*, std::string> pictures[] = {
        {"textures/ui/coin", "texture \"textures/ui/coin\" (textures/ui/coin.png): no such file"},
        {"textures/wide",
         "texture \"textures/wide\" (textures/wide.png): a picture of 2049 x 1 pixels; each side "
         "must be 1 to 2048"}};
    for (const auto& [path, said] : pictures) {
        Texture* texture = textures.emplace_back(std::make_unique<Texture>()).get();
        // Bind supplies the name and m_File the file, and the log line quotes both.
        texture->Bind(&engine, path);
        texture->m_File = std::string(path) + ".png";
        Image& shown = AddImage(path, Vec2{0, 0}, Vec2{100, 100}, Color{1, 0, 0, 1});
        shown.m_Sprite = texture;
        // Painted twice because the failure must be remembered: trying again on every frame would
        // log a second line.
        Paint();
        Paint();
        EXPECT_EQ(engine.GetLog().Count(said), 1u) << said;
        EXPECT_EQ(screen->Count(Red), 100 * 100) << path;
        // Both images sit in the same place in the same red, so the first must be gone before the
        // second is counted, or it would stand in for it.
        shown.Object().SetActive(false);
    }
}

TEST_F(CanvasPainterTest, ABadTextOrAMissingFontIsOneLineAndTheTextStillShows) {
    Font font;
    font.Bind(&engine, "fonts/Fancy");
    font.m_File = "fonts/Nowhere.ttf";
    // The byte FF cannot occur in UTF-8. The rest of the text is still drawn.
    Text& label = AddText("Label", Vec2{100, 100}, Vec2{800, 200}, "Level \xFF", TextAnchor::MiddleCenter);
    label.m_Font = &font;
    // Two frames, so that a message repeated on every frame would show in the counts below.
    Paint();
    Paint();
    EXPECT_TRUE(screen->Ink()) << "the text is drawn in the default font";
    EXPECT_EQ(engine.GetLog().Count("font \"fonts/Fancy\" (fonts/Nowhere.ttf): no such file"), 1u);
    EXPECT_EQ(engine.GetLog().Count("Text on \"Label\": the text is not UTF-8"), 1u);
}

TEST_F(CanvasPainterTest, APictureIsDrawnTheRightWayUp) {
    // Red is the upper row. The screen's rows count from the bottom, so red belongs at y 190 and
    // blue at y 110.
    Texture& flag = Picture("textures/flag.png", {0xFF0000FF, 0xFF0000FF, 0x0000FFFF, 0x0000FFFF});
    AddImage("Flag", Vec2{100, 100}, Vec2{100, 100}, Color{1, 1, 1, 1}).m_Sprite = &flag;
    Paint();
    EXPECT_EQ(screen->At(150, 190), Red) << "the picture's top row is at the top";
    EXPECT_EQ(screen->At(150, 110), 0x0000FFFFu);
    EXPECT_EQ(flag.m_Width, 2);
}

// Drawn small, a picture is sampled from its smaller copies: each of them must be there and halve the one above.
TEST_F(CanvasPainterTest, APictureDrawnSmallKeepsItsColours) {
    // Drawn 16 wide, the picture is an eighth of its size, which is the third halving: 128, 64,
    // 32, 16. A copy left out or wrongly sized on the way would spoil the two colours.
    Texture& halves = Picture("textures/halves.png", 128, 32, [](int x, int) { return x < 64 ? Red : 0x0000FFFFu; });
    AddImage("Halves", Vec2{100, 100}, Vec2{16, 4}, Color{1, 1, 1, 1}).m_Sprite = &halves;
    Paint();
    EXPECT_EQ(screen->At(102, 102), Red);
    EXPECT_EQ(screen->At(113, 102), 0x0000FFFFu);
}

// A picture with a side that is no power of two is held stretched to one (the
// buttons' shape); drawn over its rectangle it shows as it was painted.
TEST_F(CanvasPainterTest, APictureOfAnySizeShowsAsItWasPainted) {
    // Each of the 3 x 2 pixels covers 100 x 100 on the screen. The points checked lie well inside
    // their squares, away from the borders where neighbouring colours mix.
    Texture& thirds = Picture("textures/thirds.png", 3, 2, [](int x, int y) {
        if (y == 0) return 0x00FF00FFu;
        return x == 0 ? Red : 0x0000FFFFu;
    });
    AddImage("Thirds", Vec2{100, 100}, Vec2{300, 200}, Color{1, 1, 1, 1}).m_Sprite = &thirds;
    Paint();
    EXPECT_EQ(screen->At(110, 110), Red) << "lower left";
    EXPECT_EQ(screen->At(390, 110), 0x0000FFFFu) << "lower right";
    EXPECT_EQ(screen->At(250, 290), 0x00FF00FFu) << "the top row";
    // The texture reports the size in the file, not that of the stretched copy.
    EXPECT_EQ(thirds.m_Width, 3) << "the picture's own size";
    EXPECT_EQ(thirds.m_Height, 2);
}

// The window's first frame has its shown pictures read while the driver
// prepares: drawn later, each is the picture read then, and a picture that
// could not be read is still one log line.
TEST_F(CanvasPainterTest, APictureReadAheadIsDrawnAsItWasRead) {
    Texture& flag = Picture("textures/flag.png", {0xFF0000FF, 0xFF0000FF, 0x0000FFFF, 0x0000FFFF});
    AddImage("Flag", Vec2{100, 100}, Vec2{100, 100}, Color{1, 1, 1, 1}).m_Sprite = &flag;
    Texture& missing = *textures.emplace_back(std::make_unique<Texture>());
    missing.Bind(&engine, "textures/missing");
    missing.m_File = "textures/missing.png";
    AddImage("Missing", Vec2{300, 100}, Vec2{100, 100}, Color{0, 1, 0, 1}).m_Sprite = &missing;
    Texture& later = Picture("textures/later.png", {0xFF0000FF, 0xFF0000FF, 0xFF0000FF, 0xFF0000FF});
    Image& hidden = AddImage("Hidden", Vec2{500, 100}, Vec2{100, 100}, Color{1, 1, 1, 1});
    hidden.m_Sprite = &later;
    // Hidden before the reading ahead, which covers just the pictures shown, so this one is left
    // for its first draw.
    hidden.Object().SetActive(false);
    painter->ReadPicturesAhead(scene().Running());
    // With the file gone, the flag can be drawn only from what was read ahead.
    std::filesystem::remove(dir / "textures/flag.png");
    hidden.Object().SetActive(true);
    // The missing picture has now been looked for ahead of time and is drawn in two frames, and
    // all of that must leave one log line.
    Paint();
    Paint();
    EXPECT_EQ(screen->At(150, 190), Red) << "the flag as it was read, its file gone since";
    EXPECT_EQ(screen->At(150, 110), 0x0000FFFFu);
    EXPECT_EQ(screen->At(350, 150), 0x00FF00FFu) << "a quad of the image's colour";
    EXPECT_EQ(engine.GetLog().Count("texture \"textures/missing\""), 1u);
    EXPECT_EQ(screen->At(550, 150), Red) << "a picture hidden then is read at its first draw";
}

TEST_F(CanvasPainterTest, ImagesAndTextsAreBatchedUntilTheTextureChanges) {
    Texture& picture = Picture("textures/dot.png", {0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF});
    // A, the label and B share one draw call, so plain colours must use the same texture as the
    // letters. The picture needs its own, and C cannot join the first call, since it would then be
    // drawn before the picture that precedes it.
    AddImage("A", Vec2{0, 0}, Vec2{50, 50}, Color{1, 0, 0, 1});
    AddText("Label", Vec2{0, 100}, Vec2{500, 100}, "12", TextAnchor::UpperLeft);
    AddImage("B", Vec2{60, 0}, Vec2{50, 50}, Color{0, 1, 0, 1});
    AddImage("Picture", Vec2{120, 0}, Vec2{50, 50}, Color{1, 1, 1, 1}).m_Sprite = &picture;
    AddImage("C", Vec2{180, 0}, Vec2{50, 50}, Color{0, 0, 1, 1});
    GameObject& hidden = Element("Hidden", Vec2{300, 0}, Vec2{50, 50});
    hidden.AddComponent<Image>();
    hidden.SetActive(false);
    const RenderStats stats = Paint();
    // That is 8 for the images and 36 for the digits, 44 in all. The hidden element adds none.
    EXPECT_EQ(stats.drawCalls, 3) << "plain colours and letters, the picture, the last plain colour";
    // Four image quads, and nine (eight outline copies and the letter) for each of two digits.
    EXPECT_EQ(stats.triangles, 4 * 2 + 2 * 9 * 2);
    EXPECT_EQ(screen->At(25, 25), Red);
    EXPECT_EQ(screen->At(85, 25), 0x00FF00FFu);
    EXPECT_EQ(screen->At(205, 25), 0x0000FFFFu);
    EXPECT_EQ(screen->At(325, 25), 0u) << "a hidden element is not drawn";
}

TEST_F(CanvasPainterTest, AWorldTextIsDrawnWhereTheWorldLeavesRoomAndWritesNoDepth) {
    GameObject& popup = scene().CreateObject("Popup");
    TextMesh& mesh = *popup.AddComponent<TextMesh>();
    mesh.m_Text = "+10";
    mesh.m_CharacterSize = 0.3f;
    mesh.SetColor(Color{1.0f, 0.835f, 0.31f, 1.0f});
    // The camera 4 behind and looking at the popup.
    const Mat4 viewProjection = glm::perspective(glm::radians(60.0f), size.x / size.y, 0.3f, 100.0f) *
                                glm::lookAt(Vec3{0, 0, -4}, Vec3{0}, Vec3{0, 1, 0});
    // Shared by all three paintings below and never checked here; only the pixels matter in this
    // test.
    RenderStats stats;
    // Depth 1 is the farthest value, as if no world had been drawn in front of the text.
    screen->Clear(1.0f);
    painter->PaintWorldTexts(viewProjection, size, stats);
    screen->Read();
    const std::optional<Rect> ink = screen->Ink();
    ASSERT_TRUE(ink) << "nothing drawn";
    EXPECT_NEAR(ink->Center().x, size.x / 2, 20.0f);
    EXPECT_NEAR(ink->Center().y, size.y / 2, 20.0f);
    // At 4 units a 60 degree lens shows 2 * 4 * tan(30) = 4.62 units over 1920 pixels, about 416
    // per unit, so 0.3 units are about 125 pixels. The characters' ink takes up just part of that.
    EXPECT_GT(ink->Size().y, 60.0f) << "0.3 units tall, 4 units away, on a 1920-high screen";
    // The letters are drawn over their own outline: had the outline written depth, they would be hidden.
    EXPECT_GT(screen->CountWhere([](std::uint32_t c) { return (c >> 24) > 200 && ((c >> 16) & 0xFF) > 150; }), 200);
    // With the world nearer everywhere, the text is hidden.
    screen->Clear(0.0f);
    painter->PaintWorldTexts(viewProjection, size, stats);
    screen->Read();
    EXPECT_FALSE(screen->Ink());
    // Depth testing is needed for the world texts but was off before, and it must not leak into
    // what is drawn next.
    EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST) == GL_FALSE) << "the painter puts the state back";
    // Read from the camera, the text runs left to right: a sign followed by spaces stands left of the middle.
    mesh.m_Text = "+      ";
    screen->Clear(1.0f);
    painter->PaintWorldTexts(viewProjection, size, stats);
    screen->Read();
    ASSERT_TRUE(screen->Ink());
    // Trailing spaces leave no ink but do take up width, so centred text puts the sign on the
    // left. Mirrored text would have it on the right.
    EXPECT_LT(screen->Ink()->Center().x, size.x / 2 - 40.0f);
}

// Far away, a world text's letters are a few pixels tall: they are drawn from
// the smaller copies of their glyph page, which must hold them, the letters
// of the first frame and those added later alike.
TEST_F(CanvasPainterTest, AWorldTextFarAwayStillShowsItsLetters) {
    Resize(540, 960);
    GameObject& popup = scene().CreateObject("Popup");
    TextMesh& mesh = *popup.AddComponent<TextMesh>();
    mesh.m_CharacterSize = 0.3f;
    mesh.SetColor(Color{1, 1, 1, 1});
    const Mat4 viewProjection = glm::perspective(glm::radians(60.0f), size.x / size.y, 0.3f, 100.0f) *
                                glm::lookAt(Vec3{0, 0, -40}, Vec3{0}, Vec3{0, 1, 0});
    const auto brightest = [&] {
        RenderStats stats;
        screen->Clear(1.0f);
        painter->PaintWorldTexts(viewProjection, size, stats);
        screen->Read();
        std::uint32_t most = 0;
        // Used here to visit the pixels and keep the highest red value. The lambda returns false
        // because the count is not wanted.
        screen->CountWhere([&](std::uint32_t c) {
            most = std::max(most, c >> 24);
            return false;
        });
        return most;
    };
    // The first text brings its letters onto the glyph page; the later ones add new letters to it,
    // so the smaller copies must be brought up to date each time and not just when the page is
    // made.
    for (const char* text : {"+10", "+25", "WIN"}) {
        mesh.m_Text = text;
        const std::uint32_t light = brightest();
        EXPECT_GT(light, 100u) << text << ": about 7 pixels tall, its letters must still show";
    }
}

}  // namespace
}  // namespace BrindleTest
