#include "Platform/Backends/Sdl/SdlBackend.h"

#include "Platform/Backends/Sdl/WebPage.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <string_view>

#include "Platform/Core/Engine.h"
#include "Platform/Render/Gl/GlFramebuffer.h"

namespace Platform {

namespace {
// While away, the backend sleeps on the window's events this long at most.
constexpr int AwayWaitMilliseconds = 50;
// A game clock this far behind the wall clock (a stall, a slow machine) is
// not made up by running flat out: the two are lined up afresh.
constexpr double MostBehindWallClock = Time::MaxFrameTime;
// A browser keeps its canvas's buffers itself, and a page has one context for
// its canvas: there the context is never replaced.
#ifdef __EMSCRIPTEN__
constexpr bool BrowserKeepsTheCanvas = true;
#else
constexpr bool BrowserKeepsTheCanvas = false;
#endif

std::optional<Key> GameKey(SDL_Scancode scancode) {
    switch (scancode) {
        case SDL_SCANCODE_SPACE:
            return Key::Space;
        case SDL_SCANCODE_UP:
            return Key::UpArrow;
        case SDL_SCANCODE_DOWN:
            return Key::DownArrow;
        case SDL_SCANCODE_LEFT:
            return Key::LeftArrow;
        case SDL_SCANCODE_RIGHT:
            return Key::RightArrow;
        case SDL_SCANCODE_ESCAPE:
        case SDL_SCANCODE_AC_BACK:
            return Key::Escape;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER:
            return Key::Return;
        default:
            return std::nullopt;
    }
}

template <typename Function>
Function GlFunction(const char* name) {
    return reinterpret_cast<Function>(SDL_GL_GetProcAddress(name));
}

std::string ClockText(double clock) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", clock);
    return text;
}
}  // namespace

SdlBackend::SdlBackend(Engine& engine) : m_Engine(engine) {}

SdlBackend::~SdlBackend() { Close(); }

bool SdlBackend::Open(const SdlSettings& settings) {
    if (!DisplayInSight()) return false;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        m_Engine.GetLog().Error("Window", std::string("no window can open (") + SDL_GetError() + ")");
        return false;
    }
    m_VideoStarted = true;
    if (!DriverDraws() || !OpenWindow(settings)) {
        Close();
        return false;
    }
    PrepareRendererAside();
    OpenSound();
    m_FixedFrameTime = settings.fixedFrameTime;
    if (m_FixedFrameTime) m_Engine.GetTime().SetExactFrameTime(*m_FixedFrameTime);
    m_KeepToWallClock = settings.keepToWallClock && m_FixedFrameTime;
    m_CaptureAt = settings.captureAt;
    m_DrawOnlyTheCapture = settings.drawOnlyTheCapture && m_CaptureAt;
    m_Player.emplace(settings.timeline);
    m_Player->Begin(m_Engine.GetInput());
    m_ScreenFromTimeline = settings.timeline.Screen().has_value();
    if (m_ScreenFromTimeline)
        FollowTimelineScreen();
    else
        PresentScreen();
    if (settings.record) {
        m_Recorder.emplace();
        m_Recorder->Begin(ScreenEvent{static_cast<int>(m_Screen.x), static_cast<int>(m_Screen.y)});
    }
    return true;
}

// With no display SDL falls back to drawing nowhere (its offscreen driver),
// and a window nobody sees is no window. SDL_VIDEODRIVER still chooses any
// driver (a console's kmsdrm, say).
bool SdlBackend::DisplayInSight() {
#ifdef __EMSCRIPTEN__
    // The page's canvas is the display.
    return true;
#endif
    const auto given = [](const char* name) { return SDL_getenv(name) && *SDL_getenv(name); };
    if (given("DISPLAY") || given("WAYLAND_DISPLAY") || given("SDL_VIDEODRIVER")) return true;
    m_Engine.GetLog().Error("Window",
                            "no window can open: there is no display (DISPLAY and WAYLAND_DISPLAY are unset)");
    return false;
}

// A display that is named but cannot be reached leaves SDL on the same offscreen driver.
bool SdlBackend::DriverDraws() {
    const char* driver = SDL_GetCurrentVideoDriver();
    const bool nowhere = driver && (std::string_view(driver) == "offscreen" || std::string_view(driver) == "dummy");
    if (!nowhere || SDL_GetHint(SDL_HINT_VIDEODRIVER)) return true;
    m_Engine.GetLog().Error("Window", "no window can open: the display cannot be reached");
    return false;
}

bool SdlBackend::OpenWindow(const SdlSettings& settings) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings.fullScreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    m_Window = SDL_CreateWindow(WindowTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, settings.window.width,
                                settings.window.height, flags);
    m_Context = m_Window ? SDL_GL_CreateContext(m_Window) : nullptr;
    if (!m_Context) {
        m_Engine.GetLog().Error("Window", std::string("no OpenGL ES 3.0 window (") + SDL_GetError() + ")");
        return false;
    }
    ++m_ContextsMade;
    // Wait for the display's refresh where there is one; no matter where there is not.
    SDL_GL_SetSwapInterval(1);
    m_Renderer = std::make_unique<GlRenderer>(m_Engine, GlProgramCache::DefaultFolder());
    LogWindow();
    return true;
}

void SdlBackend::LogWindow() {
    using GetString = const GLubyte* (*)(GLenum);
    const auto getString = GlFunction<GetString>("glGetString");
    const GLubyte* version = getString ? getString(GL_VERSION) : nullptr;
    const Vec2 surface = SurfaceSize();
    m_Engine.GetLog().Info("Window", std::to_string(static_cast<int>(surface.x)) + "x" +
                                         std::to_string(static_cast<int>(surface.y)) + ", " +
                                         (version ? reinterpret_cast<const char*>(version) : "unknown OpenGL"));
}

void SdlBackend::OpenSound() {
    m_Audio.emplace(m_Engine.GetLog(), m_Engine.Content().Root());
    if (m_Audio->Open()) m_Engine.GetAudio().SetOutput(&*m_Audio);
}

// A software renderer makes its code for each program and state at their
// first draw, which would hold up the first frame: a thread of its own makes
// those draws while the game loads its first scene, with the context current
// there; the first frame takes the context back. An SDL thread, so that SDL
// frees what it keeps for the thread (its current context) when it ends.
// Where no thread can start, the draws are made here.
void SdlBackend::PrepareRendererAside() {
    m_PreparedSurface = SurfaceSize();
    SDL_GL_MakeCurrent(m_Window, nullptr);
    const auto prepare = [](void* backend) {
        auto& self = *static_cast<SdlBackend*>(backend);
        SDL_GL_MakeCurrent(self.m_Window, self.m_Context);
        self.m_Renderer->Prepare(self.m_PreparedSurface);
        SDL_GL_MakeCurrent(self.m_Window, nullptr);
        return 0;
    };
    m_Preparing = SDL_CreateThread(prepare, "prepare renderer", this);
    if (m_Preparing) return;
    prepare(this);
    SDL_GL_MakeCurrent(m_Window, m_Context);
}

void SdlBackend::TakeContextBack() {
    if (!m_Preparing) return;
    SDL_WaitThread(m_Preparing, nullptr);
    m_Preparing = nullptr;
    SDL_GL_MakeCurrent(m_Window, m_Context);
}

void SdlBackend::Close() {
    TakeContextBack();
    m_Engine.GetAudio().SetOutput(nullptr);
    m_Audio.reset();
    m_Renderer.reset();
    if (m_Context) SDL_GL_DeleteContext(m_Context);
    if (m_Window) SDL_DestroyWindow(m_Window);
    m_Context = nullptr;
    m_Window = nullptr;
    if (m_VideoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    // The last part of SDL to close takes SDL's own state with it.
    if (m_VideoStarted && SDL_WasInit(0) == 0) SDL_Quit();
    m_VideoStarted = false;
}

void SdlBackend::RunFrame() {
    if (!m_Window) return;
    if (m_FrameRan) m_Engine.GetInput().BeginFrame();
    m_FrameRan = false;
    PollEvents();
    if (m_FullScreenWanted) ToggleFullScreen();
    m_FullScreenWanted = false;
    if (Away()) {
        SDL_WaitEventTimeout(nullptr, AwayWaitMilliseconds);
        return;
    }
    const float frameTime = NextFrameTime();
    FeedInput(frameTime);
    m_Engine.Frame(frameTime);
    m_Pointers.EndFrame();
    Render();
    KeepToWallClock();
    m_FrameRan = true;
    WebPage::AwaitNextFrame(m_FramesRendered);
}

// Phase 1: the events the window had for us when the frame began, and no
// more, so that a stream of them never holds the frame back and a closed
// window is seen in this frame, however many come before it (none of them
// waits: F11's switch comes after them).
void SdlBackend::PollEvents() {
    SDL_PumpEvents();
    const int waiting = SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT);
    SDL_Event event;
    for (int i = 0; i < waiting && SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1; ++i)
        Handle(event);
}

void SdlBackend::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            m_Engine.App().Quit();
            break;
        case SDL_WINDOWEVENT:
            HandleWindow(event.window);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            HandleKey(event.key);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            HandleFinger(event);
            break;
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            HandleMouse(event);
            break;
        default:
            break;
    }
}

void SdlBackend::HandleWindow(const SDL_WindowEvent& window) {
    switch (window.event) {
        case SDL_WINDOWEVENT_HIDDEN:
        case SDL_WINDOWEVENT_MINIMIZED:
            SetAway(true, m_Unfocused);
            break;
        // Shown again, the window is the player's again, focus or not: a
        // desktop without a window manager never gives focus back.
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
            SetAway(false, false);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            SetAway(m_Hidden, true);
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            SetAway(m_Hidden, false);
            break;
        default:
            break;
    }
}

void SdlBackend::SetAway(bool hidden, bool unfocused) {
    const bool wasAway = Away();
    m_Hidden = hidden;
    m_Unfocused = unfocused;
    if (Away() == wasAway) return;
    m_LastFrameStart = 0;
    m_WallAnchor = 0;
    Record(FocusEvent{!Away()});
    m_Engine.GetLog().Info(
        "Window", (Away() ? "away at clock " : "back at clock ") + ClockText(m_Engine.GetTime().Clock()) + " s");
    if (!m_Audio) return;
    if (Away())
        m_Audio->Pause();
    else
        m_Audio->Resume();
}

void SdlBackend::HandleKey(const SDL_KeyboardEvent& key) {
    if (key.repeat) return;
    const bool down = key.type == SDL_KEYDOWN;
    // A switch waits for the window manager: one a frame at most, after the events.
    if (down && key.keysym.scancode == SDL_SCANCODE_F11) m_FullScreenWanted = true;
    if (const auto gameKey = GameKey(key.keysym.scancode)) {
        m_Engine.GetInput().SetKey(*gameKey, down);
        Record(KeyEvent{*gameKey, down});
    }
}

void SdlBackend::ToggleFullScreen() {
    const bool full = (SDL_GetWindowFlags(m_Window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    if (SDL_SetWindowFullscreen(m_Window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
        m_Engine.GetLog().Warning("Window", std::string("full screen cannot change (") + SDL_GetError() + ")");
}

void SdlBackend::HandleFinger(const SDL_Event& event) {
    const SDL_TouchFingerEvent& finger = event.tfinger;
    const Vec2 at(finger.x, finger.y);
    if (event.type == SDL_FINGERDOWN) {
        if (const auto touch = m_Pointers.FingerDown(finger.fingerId, at, GameScreen()))
            Record(TouchEvent{touch->id, TouchPhase::Down, touch->position});
    } else if (event.type == SDL_FINGERMOTION) {
        if (const auto touch = m_Pointers.FingerMove(finger.fingerId, at, GameScreen()))
            Record(TouchEvent{touch->id, TouchPhase::Move, touch->position});
    } else if (const auto touch = m_Pointers.FingerUp(finger.fingerId)) {
        Record(TouchEvent{touch->id, TouchPhase::Up, std::nullopt});
    }
}

// The mouse SDL makes up from a finger is not a mouse: the finger is already a touch.
void SdlBackend::HandleMouse(const SDL_Event& event) {
    if (event.type == SDL_MOUSEMOTION) {
        if (event.motion.which == SDL_TOUCH_MOUSEID) return;
        const Vec2 at = m_Pointers.MouseMove(Vec2(event.motion.x, event.motion.y), WindowPoints(), GameScreen());
        Record(MouseEvent{std::nullopt, at});
        return;
    }
    const SDL_MouseButtonEvent& button = event.button;
    if (button.which == SDL_TOUCH_MOUSEID || button.button != SDL_BUTTON_LEFT) return;
    const bool down = event.type == SDL_MOUSEBUTTONDOWN;
    const Vec2 at = m_Pointers.MouseMove(Vec2(button.x, button.y), WindowPoints(), GameScreen());
    m_Pointers.MouseButton(down);
    Record(MouseEvent{down, at});
}

void SdlBackend::Record(const TimelineAction& action) {
    if (m_Recorder) m_Recorder->Record(action);
}

// The timeline's events up to the clock this frame will have, then the real
// fingers and mouse beside them, then the live player, who reads the screen;
// the window, not the timeline, is the screen. What was recorded took effect now.
void SdlBackend::FeedInput(float frameTime) {
    Input& input = m_Engine.GetInput();
    const double frameClock = m_Engine.GetTime().ClockAfter(frameTime);
    const double runClock = m_Engine.GetTime().RunClockAfter(frameTime);
    const bool timeline = m_Player->EventCount() > 0;
    if (timeline) m_Player->Feed(input, runClock);
    m_Pointers.Present(input, timeline);
    if (m_ScreenFromTimeline)
        FollowTimelineScreen();
    else
        PresentScreen();
    if (m_LivePlayer) m_LivePlayer->Feed(input, frameClock);
    if (m_Recorder) m_Recorder->Stamp(runClock);
}

void SdlBackend::PresentScreen() {
    const Vec2 surface = glm::max(SurfaceSize(), Vec2(1.0f));
    m_Engine.GetInput().SetScreenSize(static_cast<int>(surface.x), static_cast<int>(surface.y));
    if (surface == m_Screen) return;
    m_Screen = surface;
    Record(ScreenEvent{static_cast<int>(surface.x), static_cast<int>(surface.y)});
}

// A replay's screen is the timeline's, as in a headless run: the window is
// sized to each screen the timeline gives.
void SdlBackend::FollowTimelineScreen() {
    const Input& input = m_Engine.GetInput();
    const Vec2 screen(static_cast<float>(input.ScreenWidth()), static_cast<float>(input.ScreenHeight()));
    if (screen == m_Screen) return;
    m_Screen = screen;
    SDL_SetWindowSize(m_Window, input.ScreenWidth(), input.ScreenHeight());
    m_Engine.GetLog().Info("Window", "the input timeline's screen is " + std::to_string(input.ScreenWidth()) + "x" +
                                         std::to_string(input.ScreenHeight()));
}

// The pixels the game's screen has: the window's, or a replay's timeline's.
Vec2 SdlBackend::GameScreen() const {
    if (!m_ScreenFromTimeline) return SurfaceSize();
    const Input& input = m_Engine.GetInput();
    return Vec2(static_cast<float>(input.ScreenWidth()), static_cast<float>(input.ScreenHeight()));
}

// Phase 2's input: the fixed frame time, or the real length of the last frame.
float SdlBackend::NextFrameTime() {
    if (m_FixedFrameTime) return static_cast<float>(*m_FixedFrameTime);
    return MeasureFrameTime();
}

// The real length of the last frame (the engine caps it).
float SdlBackend::MeasureFrameTime() {
    const std::uint64_t now = SDL_GetPerformanceCounter();
    const std::uint64_t last = m_LastFrameStart;
    m_LastFrameStart = now;
    if (last == 0) return static_cast<float>(DefaultFrameTime);
    return static_cast<float>(static_cast<double>(now - last) / static_cast<double>(SDL_GetPerformanceFrequency()));
}

// Phase 10: draw, read back when a screenshot is due, present.
//
// A screenshot run passes its frames to the renderer up to its picture but
// has the driver make no pixels of them (no clear, no fragment: most of a
// software renderer's frame) and presents none. The renderer still does all
// else a frame does, so what it carries from frame to frame is the same at
// the picture: the glyph pages filled in the same order (a glyph's place on
// its page moves its edge pixels by a shade), the pictures and meshes made
// on the device at the frames they first show.
void SdlBackend::Render() {
    ++m_FramesRendered;
    // While the driver is still making its code, the first frame's pictures are read here.
    if (m_Preparing) m_Renderer->ReadPicturesAhead();
    TakeContextBack();
    const Vec2 surface = SurfaceSize();
    GiveBackAShrunkSurface(surface);
    if (m_DrawOnlyTheCapture && !m_Capture && !CaptureDue()) {
        glEnable(GL_RASTERIZER_DISCARD);
        m_Renderer->Render(surface);
        glDisable(GL_RASTERIZER_DISCARD);
        return;
    }
    m_Renderer->Render(surface);
    CaptureIfDue();
    SDL_GL_SwapWindow(m_Window);
    if (++m_FramesDrawn != 1) return;
    m_Engine.GetLog().Info("Window", "first frame presented");
    WebPage::FirstFramePresented();
}

void SdlBackend::GiveBackAShrunkSurface(Vec2 surface) {
    const double pixels = static_cast<double>(surface.x) * static_cast<double>(surface.y);
    m_LargestSurfacePixels = std::max(m_LargestSurfacePixels, pixels);
    if (BrowserKeepsTheCanvas || m_LargestSurfacePixels <= BigSurfacePixels ||
        pixels * ShrinkToRenew >= m_LargestSurfacePixels)
        return;
    // Once a shrink, whether or not a fresh context could be made: a refused
    // one is not asked for again every frame.
    RenewContext();
    m_LargestSurfacePixels = pixels;
}

// The renderer's objects go with the old context (deleted while it is still
// current), the new one is made, and the old one goes with the buffers of
// its largest surface. Where no new context can be made the old one stays
// and the renderer makes its objects again in it.
void SdlBackend::RenewContext() {
    m_Renderer->ContextLost();
    void* old = m_Context;
    void* fresh = SDL_GL_CreateContext(m_Window);
    if (!fresh) {
        m_Engine.GetLog().Warning("Window",
                                  std::string("the GL context of the larger window stays (") + SDL_GetError() + ")");
        SDL_GL_MakeCurrent(m_Window, old);
        return;
    }
    SDL_GL_DeleteContext(old);
    m_Context = fresh;
    ++m_ContextsMade;
    SDL_GL_MakeCurrent(m_Window, m_Context);
    SDL_GL_SetSwapInterval(1);
    m_Engine.GetLog().Info("Window", "a fresh GL context gives back the buffers of the larger window");
}

void SdlBackend::CaptureNextFrame() {
    m_Capture.reset();
    m_CaptureAt = m_Engine.GetTime().RunClock();
}

bool SdlBackend::CaptureDue() const {
    return m_CaptureAt && TimelinePlayer::ClockHasReached(m_Engine.GetTime().RunClock(), *m_CaptureAt);
}

void SdlBackend::CaptureIfDue() {
    if (m_Capture || !CaptureDue()) return;
    m_Capture = GlFramebuffer::ReadDrawnFrame(SurfaceSize());
}

// A fixed frame is held until the wall clock has caught up with it.
void SdlBackend::KeepToWallClock() {
    if (!m_KeepToWallClock) return;
    const std::uint64_t now = SDL_GetPerformanceCounter();
    const double clock = m_Engine.GetTime().RunClock();
    const double wall = m_WallAnchor == 0 ? 0.0
                                          : static_cast<double>(now - m_WallAnchor) /
                                                static_cast<double>(SDL_GetPerformanceFrequency());
    const double ahead = (clock - m_ClockAnchor) - wall;
    if (m_WallAnchor == 0 || ahead < -MostBehindWallClock) {
        m_WallAnchor = now;
        m_ClockAnchor = clock;
        return;
    }
    if (ahead > 0.0) SDL_Delay(static_cast<Uint32>(ahead * 1000.0));
}

Vec2 SdlBackend::SurfaceSize() const {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(m_Window, &width, &height);
    return Vec2(static_cast<float>(width), static_cast<float>(height));
}

Vec2 SdlBackend::WindowPoints() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(m_Window, &width, &height);
    return Vec2(static_cast<float>(width), static_cast<float>(height));
}

}  // namespace Platform
