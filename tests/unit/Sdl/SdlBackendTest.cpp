// The window backend under a virtual X display with Mesa: the window and its
// context, real X input made by xdotool, the game away while the window is
// unmapped, the memory of a huge window given back, and an orderly quit.

#include "Platform/Backends/Sdl/SdlBackend.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Audio/AudioClip.h"
#include "Platform/Content/PlatformTypes.h"
#include "Platform/Core/Engine.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/Gl/PngImage.h"
#include "Platform/Render/Material.h"
#include "Platform/Render/MeshRenderer.h"
#include "Platform/Render/Texture.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"
#include "e2e/TempDir.h"
#include "unit/Sdl/DiskAudio.h"
#include "unit/Sdl/XvfbDisplay.h"

namespace BrindleTest {
namespace {

using Platform::Key;
using Platform::Vec2;

class SdlBackendTest : public ::testing::Test {
protected:
    // Content (a sound, when a test plays one) lives in the test's own folder.
    static Platform::EngineSettings Quiet(const TempDir& dir) {
        Platform::EngineSettings settings;
        settings.echoLog = false;
        settings.contentRoot = dir.Path();
        return settings;
    }

    void SetUp() override {
        SKIP_WITHOUT_XVFB(display);
        // Sound has its own tests; here it stays out of the way.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        // Programs are kept in the test's own folder, not the machine's cache.
        setenv("XDG_CACHE_HOME", dir.Path().c_str(), 1);
    }

    void Open(Platform::SdlSettings settings = {}) {
        backend.emplace(engine);
        ASSERT_TRUE(backend->Open(settings)) << LogText();
        RunFrames(3);
        window = display.GameWindow();
        ASSERT_FALSE(window.empty()) << "xdotool finds no window named Brindle";
    }

    void RunFrames(int frames) {
        for (int i = 0; i < frames; ++i) backend->RunFrame();
    }

    // Frames until `reached` holds, for at most `seconds` of wall time.
    bool RunUntil(const std::function<bool()>& reached, double seconds = 5.0) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < end) {
            backend->RunFrame();
            if (reached()) return true;
        }
        return false;
    }

    void RunFor(double seconds) {
        RunUntil([] { return false; }, seconds);
    }

    std::string LogText() {
        std::string text;
        for (const auto& line : engine.GetLog().Lines()) text += line.text + "\n";
        return text;
    }

    void Xdotool(const std::string& arguments) { ASSERT_TRUE(display.Xdotool(arguments)) << "xdotool " << arguments; }

    XvfbDisplay display;
    TempDir dir;
    Platform::Engine engine{Quiet(dir)};
    std::optional<Platform::SdlBackend> backend;
    std::string window;
};

struct WindowCase {
    const char* name;
    std::optional<Platform::WindowSize> size;
    int width;
    int height;
};

class SdlWindowSizeTest : public SdlBackendTest, public ::testing::WithParamInterface<WindowCase> {};

TEST_P(SdlWindowSizeTest, OpensAPortraitGles3WindowWhoseSizeIsTheScreen) {
    Platform::SdlSettings settings;
    if (GetParam().size) settings.window = *GetParam().size;
    Open(settings);
    EXPECT_EQ(engine.GetInput().ScreenWidth(), GetParam().width);
    EXPECT_EQ(engine.GetInput().ScreenHeight(), GetParam().height);
    EXPECT_TRUE(engine.GetLog().Contains("OpenGL ES 3.")) << LogText();
    EXPECT_EQ(backend->FramesRendered(), 3);
    backend.reset();
    EXPECT_TRUE(display.GameWindow().empty()) << "the window is still there after closing";
}

INSTANTIATE_TEST_SUITE_P(Sizes, SdlWindowSizeTest,
                         ::testing::Values(WindowCase{"Default", std::nullopt, 540, 960},
                                           WindowCase{"Chosen", Platform::WindowSize{720, 1280}, 720, 1280}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SdlBackendTest, TheScreenFollowsAResizedWindowAndF11FillsTheDisplay) {
    Open();
    const Platform::Input& input = engine.GetInput();
    Xdotool("windowsize --sync " + window + " 600 800");
    EXPECT_TRUE(RunUntil([&] { return input.ScreenWidth() == 600 && input.ScreenHeight() == 800; }))
        << input.ScreenWidth() << "x" << input.ScreenHeight();
    Xdotool("windowfocus --sync " + window);
    Xdotool("key F11");
    // The virtual display is 1280x1024.
    EXPECT_TRUE(RunUntil([&] { return input.ScreenWidth() == 1280 && input.ScreenHeight() == 1024; }))
        << input.ScreenWidth() << "x" << input.ScreenHeight();
}

TEST_F(SdlBackendTest, ARealMouseDragArrivesInTimelinePixels) {
    Open();
    const Platform::Input& input = engine.GetInput();
    // A timeline says these pixels: x from the left, y from the bottom row (0) to the top (959).
    Xdotool("mousemove --window " + window + " 100 200");
    Xdotool("mousedown 1");
    ASSERT_TRUE(RunUntil([&] { return input.MouseButtonHeld(); }));
    EXPECT_EQ(input.MousePosition(), Vec2(100.0f, 959.0f - 200.0f));
    Xdotool("mousemove --window " + window + " 300 700");
    ASSERT_TRUE(RunUntil([&] { return input.MousePosition() == Vec2(300.0f, 959.0f - 700.0f); }))
        << input.MousePosition().x << ", " << input.MousePosition().y;
    EXPECT_TRUE(input.MouseButtonHeld());
    Xdotool("mouseup 1");
    ASSERT_TRUE(RunUntil([&] { return !input.MouseButtonHeld(); }));
    EXPECT_EQ(input.TouchCount(), 0) << "a mouse is not a finger";
}

struct KeyCase {
    const char* name;
    const char* xKey;
    Key key;
};

class SdlKeyTest : public SdlBackendTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(SdlKeyTest, ARealKeyPressReachesInput) {
    Open();
    const Platform::Input& input = engine.GetInput();
    Xdotool("windowfocus --sync " + window);
    Xdotool("keydown " + std::string(GetParam().xKey));
    ASSERT_TRUE(RunUntil([&] { return input.KeyDown(GetParam().key); })) << GetParam().xKey;
    EXPECT_TRUE(input.KeyHeld(GetParam().key));
    backend->RunFrame();
    EXPECT_FALSE(input.KeyDown(GetParam().key)) << "the press is an edge of one frame";
    Xdotool("keyup " + std::string(GetParam().xKey));
    EXPECT_TRUE(RunUntil([&] { return !input.KeyHeld(GetParam().key); }));
}

INSTANTIATE_TEST_SUITE_P(Keys, SdlKeyTest,
                         ::testing::Values(KeyCase{"Space", "space", Key::Space}, KeyCase{"Up", "Up", Key::UpArrow},
                                           KeyCase{"EscapeIsBack", "Escape", Key::Escape},
                                           KeyCase{"Return", "Return", Key::Return}),
                         [](const auto& info) { return std::string(info.param.name); });

// The game clock and the sound over two seconds of wall time with the window unmapped.
class SdlAwayTest : public SdlBackendTest {
protected:
    void SetUp() override {
        SdlBackendTest::SetUp();
        if (IsSkipped()) return;
        UseDiskAudio(dir / "device.raw");
        WriteTone(dir / "tone.wav", 0.25);
        tone.m_Name = "Tone";
        tone.m_File = "tone.wav";
    }

    int LoudestSince(std::size_t from) const { return Loudest(PlayedSamples(dir / "device.raw"), from); }
    std::size_t PlayedSoFar() const { return PlayedSamples(dir / "device.raw").size(); }

    Platform::AudioClip tone;
};

TEST_F(SdlAwayTest, AnUnmappedWindowStopsTheClockAndTheSoundAndMappingResumesThem) {
    Open();
    ASSERT_TRUE(backend->HasSound()) << LogText();
    Platform::PlayedSound sound{"Tone"};
    sound.loop = true;
    engine.GetAudio().Play(tone, sound);
    RunFor(0.3);
    EXPECT_GT(LoudestSince(0), 6000) << "the tone is not heard";
    Xdotool("windowunmap --sync " + window);
    ASSERT_TRUE(RunUntil([&] { return backend->Away(); })) << "no hidden or focus-lost event came";
    const double stopped = engine.GetTime().Clock();
    const long long frames = engine.GetTime().FrameCount();
    RunFor(0.2);  // what was mixed before the pause drains
    const std::size_t pausedFrom = PlayedSoFar();
    RunFor(2.0);
    EXPECT_EQ(engine.GetTime().Clock(), stopped);
    EXPECT_EQ(engine.GetTime().FrameCount(), frames);
    EXPECT_EQ(LoudestSince(pausedFrom), 0) << "the sound plays on while the game is away";
    Xdotool("windowmap --sync " + window);
    ASSERT_TRUE(RunUntil([&] { return !backend->Away(); })) << "no shown event came";
    // Being away is not a stall: the first frame back is a normal one.
    EXPECT_EQ(engine.GetTime().DeltaTime(), static_cast<float>(Platform::SdlBackend::DefaultFrameTime));
    const std::size_t backFrom = PlayedSoFar();
    RunFor(0.4);
    EXPECT_GT(engine.GetTime().Clock(), stopped);
    EXPECT_GT(LoudestSince(backFrom), 6000) << "the sound does not come back";
}

TEST_F(SdlBackendTest, FrameTimeIsTheRealLengthOfTheLastFrame) {
    Open();
    const double start = engine.GetTime().Clock();
    const auto wallStart = std::chrono::steady_clock::now();
    RunFor(0.5);
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    EXPECT_NEAR(engine.GetTime().Clock() - start, wall, 0.1);
}

// A window run that must replay like a headless one: exact frames, no faster than the wall clock.
// The wall time is taken from before the first frame, which lines the two clocks up: a busy
// machine can only make it longer, and the game's clock may not get ahead of it (by more than
// the millisecond a wait is rounded to).
TEST_F(SdlBackendTest, AFixedFrameTimeIsKeptExactlyAndHeldBackToTheWallClock) {
    Platform::SdlSettings settings;
    settings.fixedFrameTime = 1.0 / 60.0;
    settings.keepToWallClock = true;
    backend.emplace(engine);
    ASSERT_TRUE(backend->Open(settings)) << LogText();
    const auto wallStart = std::chrono::steady_clock::now();
    RunFrames(33);
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    EXPECT_EQ(engine.GetTime().FrameCount(), 33);
    EXPECT_EQ(engine.GetTime().Clock(), 33 * (1.0 / 60.0));
    EXPECT_GE(wall, 32 * (1.0 / 60.0) - 0.002) << "the game ran ahead of the wall clock";
}

// What the player does in the window comes back as timeline events stamped with the clock of the frame that saw them.
TEST_F(SdlBackendTest, ARecordingKeepsTheRealMouseInTimelinePixels) {
    Platform::SdlSettings settings;
    settings.fixedFrameTime = 0.25;
    settings.record = true;
    Open(settings);
    Xdotool("mousemove --sync --window " + window + " 100 200");
    Xdotool("mousedown 1");
    ASSERT_TRUE(RunUntil([&] { return engine.GetInput().MouseButtonHeld(); }));
    const double pressedAt = engine.GetTime().Clock();
    Xdotool("mouseup 1");
    ASSERT_TRUE(RunUntil([&] { return !engine.GetInput().MouseButtonHeld(); }));
    const Platform::InputTimeline* recording = backend->Recording();
    ASSERT_NE(recording, nullptr);
    ASSERT_TRUE(recording->Screen());
    EXPECT_EQ(recording->Screen()->width, 540);
    const auto press = std::find_if(recording->Events().begin(), recording->Events().end(), [](const auto& event) {
        const auto* mouse = std::get_if<Platform::MouseEvent>(&event.action);
        return mouse && mouse->button == true;
    });
    ASSERT_NE(press, recording->Events().end()) << recording->ToJson();
    EXPECT_EQ(press->time, pressedAt);
    EXPECT_EQ(std::get<Platform::MouseEvent>(press->action).position, Vec2(100.0f, 959.0f - 200.0f));
}

TEST_F(SdlBackendTest, AWindowRunPlaysItsTimelineBesideTheRealInput) {
    std::string error;
    auto timeline = Platform::InputTimeline::Parse(
        R"({"screen": [1080, 1920], "events": [
            {"time": 0, "key": {"name": "Space", "down": true}},
            {"time": 0, "touch": {"id": 4, "phase": "down", "x": 10, "y": 20}}]})",
        "window.json", error);
    ASSERT_TRUE(timeline) << error;
    Platform::SdlSettings settings;
    settings.timeline = std::move(*timeline);
    backend.emplace(engine);
    ASSERT_TRUE(backend->Open(settings));
    backend->RunFrame();
    const Platform::Input& input = engine.GetInput();
    EXPECT_TRUE(input.KeyDown(Key::Space));
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).id, 4);
    EXPECT_EQ(input.GetTouch(0).position, Vec2(10.0f, 20.0f));
    // A replay is laid out as the headless run is: at the timeline's screen, not the window's.
    EXPECT_EQ(input.ScreenWidth(), 1080);
    EXPECT_EQ(input.ScreenHeight(), 1920);
    EXPECT_EQ(backend->EventsPlayed(), 2u);
}

// F11 pressed over and over must not freeze the window: each switch waits on
// the window manager, so there is one a frame at most, and a close queued
// behind the presses is seen in the same frame.
TEST_F(SdlBackendTest, F11SwitchesOnceAFrameAndAQuitBehindThePressesIsSeenAtOnce) {
    Open();
    const auto pushF11 = [](Uint32 type) {
        SDL_Event key{};
        key.type = type;
        key.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        key.key.keysym.scancode = SDL_SCANCODE_F11;
        SDL_PushEvent(&key);
    };
    for (int press = 0; press < 4; ++press) {
        pushF11(SDL_KEYDOWN);
        pushF11(SDL_KEYUP);
    }
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    const long long framesBefore = backend->FramesRendered();
    backend->RunFrame();
    EXPECT_TRUE(engine.App().QuitRequested());
    EXPECT_EQ(backend->FramesRendered(), framesBefore + 1) << "the frame was not drawn";
    // Four presses in one frame are one switch, not four: the window is full screen.
    EXPECT_NE(SDL_GetWindowFlags(SDL_GL_GetCurrentWindow()) & SDL_WINDOW_FULLSCREEN_DESKTOP, 0u);
    backend->RunFrame();
    EXPECT_NE(SDL_GetWindowFlags(SDL_GL_GetCurrentWindow()) & SDL_WINDOW_FULLSCREEN_DESKTOP, 0u);
}

TEST_F(SdlBackendTest, ClosingTheWindowAsksTheGameToQuit) {
    Open();
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    backend->RunFrame();
    EXPECT_TRUE(engine.App().QuitRequested());
}

// A still scene that uses every kind of thing the renderer keeps on the
// device: a box in the world (its mesh), a picture and a text on a canvas
// (the picture's texture, the glyph page), so a frame drawn with any of them
// missing differs from one drawn before.
class SdlStillSceneTest : public SdlBackendTest {
protected:
    void SetUp() override {
        SdlBackendTest::SetUp();
        if (IsSkipped()) return;
        std::filesystem::create_directories(dir / "meshes");
        std::filesystem::copy_file(BRINDLE_SOURCE_DIR "/tests/fixtures/render/meshes/Box.json",
                                   dir / "meshes/Box.json");
        Platform::RegisterPlatformTypes(engine.Registry());
        WritePicture();
        BuildScene();
    }

    // Four colours in quarters, 8 x 8.
    void WritePicture() {
        Platform::RgbaImage image;
        image.width = image.height = 8;
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x) {
                const bool right = x >= 4;
                const bool low = y >= 4;
                image.pixels.insert(image.pixels.end(), {std::uint8_t(right ? 255 : 20), std::uint8_t(low ? 200 : 40),
                                                         std::uint8_t(right == low ? 230 : 10), 255});
            }
        std::string error;
        ASSERT_TRUE(Platform::WritePng(dir / "quarters.png", image, error)) << error;
        picture.m_File = "quarters.png";
    }

    void BuildScene() {
        Platform::Scene& scene = engine.ActiveScene();
        scene.CreateObject("Camera").AddComponent<Platform::Camera>();
        red.m_Color = Platform::Color{1.0f, 0.1f, 0.1f, 1.0f};
        Platform::GameObject& box = scene.CreateObject("Box");
        box.GetTransform().SetPosition(Platform::Vec3{0.0f, 0.5f, 5.0f});
        auto* drawn = box.AddComponent<Platform::MeshRenderer>();
        drawn->m_Mesh = "Box";
        drawn->m_Materials = {&red};
        Platform::GameObject& canvas = scene.CreateObject("Canvas");
        canvas.AddComponent<Platform::Canvas>();
        Element(canvas, "Picture", Vec2{20, 20}, Vec2{200, 200}).AddComponent<Platform::Image>()->m_Sprite = &picture;
        label = Element(canvas, "Label", Vec2{240, 20}, Vec2{280, 120}).AddComponent<Platform::Text>();
        label->m_Text = "Goal 42";
        label->m_FontSize = 60;
    }

    Platform::GameObject& Element(Platform::GameObject& canvas, const char* name, Vec2 min, Vec2 extent) {
        Platform::GameObject& object = engine.ActiveScene().CreateObject(name, &canvas.GetTransform());
        auto& rect = *object.AddComponent<Platform::RectTransform>();
        rect.m_AnchorMin = rect.m_AnchorMax = rect.m_Pivot = Vec2{0.0f};
        rect.m_AnchoredPosition = min;
        rect.m_SizeDelta = extent;
        return object;
    }

    // The next frame, read back.
    Platform::RgbaImage Shot() {
        backend->CaptureNextFrame();
        backend->RunFrame();
        EXPECT_TRUE(backend->Capture());
        return backend->Capture() ? *backend->Capture() : Platform::RgbaImage{};
    }

    // Frames until the window has been resized to width x height by the X server.
    void ResizeTo(int width, int height) {
        Xdotool("windowsize --sync " + window + " " + std::to_string(width) + " " + std::to_string(height));
        const Platform::Input& input = engine.GetInput();
        ASSERT_TRUE(RunUntil([&] { return input.ScreenWidth() == width && input.ScreenHeight() == height; }, 60.0))
            << input.ScreenWidth() << "x" << input.ScreenHeight();
    }

    // Frames until the picture of a screenshot at `at` s is taken, the label
    // counting up in a growing size, so that every frame puts glyphs of its
    // own on the glyph pages; the picture.
    Platform::RgbaImage ScreenshotAt(double at, bool drawOnlyTheCapture) {
        Platform::SdlSettings settings;
        settings.fixedFrameTime = 1.0 / 60.0;
        settings.captureAt = engine.GetTime().RunClock() + at;
        settings.drawOnlyTheCapture = drawOnlyTheCapture;
        label->m_Text = "Goal 42";
        label->m_FontSize = 60;
        Open(settings);
        for (int frame = 0; frame < 100 && !backend->Capture(); ++frame) {
            label->m_Text = "Goal 0123456789";
            label->m_FontSize = 120 + 4 * frame;
            backend->RunFrame();
        }
        EXPECT_TRUE(backend->Capture());
        return backend->Capture() ? *backend->Capture() : Platform::RgbaImage{};
    }

    Platform::Texture picture;
    Platform::Material red;
    Platform::Text* label = nullptr;
};

// The frame drawn after the context is replaced (WindowRunTest shows the
// memory it gives back) is the frame drawn before.
TEST_F(SdlStillSceneTest, AfterAHugeWindowShrinksAFreshContextDrawsTheSameFrame) {
    Open();
    const Platform::RgbaImage before = Shot();
    ASSERT_EQ(before.width, 540);
    ResizeTo(16384, 16384);
    EXPECT_EQ(backend->ContextsMade(), 1);
    ResizeTo(540, 960);
    EXPECT_EQ(backend->ContextsMade(), 2) << "the context of the huge window was kept";
    const Platform::RgbaImage again = Shot();
    ASSERT_EQ(again.width, before.width);
    ASSERT_EQ(again.height, before.height);
    EXPECT_TRUE(again.pixels == before.pixels) << "the frame after the fresh context is drawn differently";
}

// A screenshot run draws and presents its picture alone, and the picture is
// the one a run that draws every frame keeps.
TEST_F(SdlStillSceneTest, AScreenshotRunDrawsOnlyItsPictureTheSameAsARunDrawingEveryFrame) {
    const Platform::RgbaImage everyFrame = ScreenshotAt(0.4, false);
    EXPECT_EQ(backend->FramesDrawn(), backend->FramesRendered());
    backend.reset();
    const Platform::RgbaImage pictureAlone = ScreenshotAt(0.4, true);
    EXPECT_EQ(backend->FramesDrawn(), 1);
    EXPECT_GT(backend->FramesRendered(), 20);
    ASSERT_EQ(pictureAlone.width, everyFrame.width);
    ASSERT_EQ(pictureAlone.height, everyFrame.height);
    EXPECT_TRUE(pictureAlone.pixels == everyFrame.pixels) << "the picture differs from the frame drawn in full";
    // The box, the picture and the text, not a screen of one colour.
    const std::vector<std::uint8_t>& pixels = pictureAlone.pixels;
    std::size_t likeTheCorner = 0;
    for (std::size_t at = 0; at + 4 <= pixels.size(); at += 4)
        likeTheCorner += std::equal(pixels.begin(), pixels.begin() + 4, pixels.begin() + at) ? 1 : 0;
    EXPECT_LT(likeTheCorner, pixels.size() / 4 * 9 / 10) << "the picture is not drawn";
}

}  // namespace
}  // namespace BrindleTest
