#include "Platform/Backends/Sdl/SdlBackend.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <string>

#include "Platform/Core/Engine.h"

namespace Platform {

namespace {
// While away, the backend sleeps on the window's events this long at most.
constexpr int AwayWaitMilliseconds = 50;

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
}  // namespace

SdlBackend::SdlBackend(Engine& engine) : m_Engine(engine) {}

SdlBackend::~SdlBackend() { Close(); }

bool SdlBackend::Open(const SdlSettings& settings) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        m_Engine.GetLog().Error("Window", std::string("no window can open (") + SDL_GetError() + ")");
        return false;
    }
    m_VideoStarted = true;
    if (!OpenWindow(settings)) {
        Close();
        return false;
    }
    OpenSound();
    m_Player.emplace(settings.timeline);
    m_Player->Begin(m_Engine.GetInput());
    m_Engine.GetInput().SetScreenSize(static_cast<int>(SurfaceSize().x), static_cast<int>(SurfaceSize().y));
    return true;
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
    // Wait for the display's refresh where there is one; no matter where there is not.
    SDL_GL_SetSwapInterval(1);
    m_Renderer = std::make_unique<GlRenderer>(m_Engine);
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

void SdlBackend::Close() {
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
    m_Engine.GetInput().BeginFrame();
    PollEvents();
    if (Away()) {
        SDL_WaitEventTimeout(nullptr, AwayWaitMilliseconds);
        return;
    }
    const float frameTime = MeasureFrameTime();
    FeedInput(frameTime);
    m_Engine.Frame(frameTime);
    m_Pointers.EndFrame();
    Render();
}

// Phase 1: every event the window has for us.
void SdlBackend::PollEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) Handle(event);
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
    if (!m_Audio) return;
    if (Away())
        m_Audio->Pause();
    else
        m_Audio->Resume();
}

void SdlBackend::HandleKey(const SDL_KeyboardEvent& key) {
    if (key.repeat) return;
    const bool down = key.type == SDL_KEYDOWN;
    if (down && key.keysym.scancode == SDL_SCANCODE_F11) ToggleFullScreen();
    if (const auto gameKey = GameKey(key.keysym.scancode)) m_Engine.GetInput().SetKey(*gameKey, down);
}

void SdlBackend::ToggleFullScreen() {
    const bool full = (SDL_GetWindowFlags(m_Window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    if (SDL_SetWindowFullscreen(m_Window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
        m_Engine.GetLog().Warning("Window", std::string("full screen cannot change (") + SDL_GetError() + ")");
}

void SdlBackend::HandleFinger(const SDL_Event& event) {
    const SDL_TouchFingerEvent& finger = event.tfinger;
    const Vec2 at(finger.x, finger.y);
    if (event.type == SDL_FINGERDOWN) m_Pointers.FingerDown(finger.fingerId, at, SurfaceSize());
    if (event.type == SDL_FINGERMOTION) m_Pointers.FingerMove(finger.fingerId, at, SurfaceSize());
    if (event.type == SDL_FINGERUP) m_Pointers.FingerUp(finger.fingerId);
}

// The mouse SDL makes up from a finger is not a mouse: the finger is already a touch.
void SdlBackend::HandleMouse(const SDL_Event& event) {
    if (event.type == SDL_MOUSEMOTION) {
        if (event.motion.which == SDL_TOUCH_MOUSEID) return;
        m_Pointers.MouseMove(Vec2(event.motion.x, event.motion.y), WindowPoints(), SurfaceSize());
        return;
    }
    const SDL_MouseButtonEvent& button = event.button;
    if (button.which == SDL_TOUCH_MOUSEID || button.button != SDL_BUTTON_LEFT) return;
    m_Pointers.MouseMove(Vec2(button.x, button.y), WindowPoints(), SurfaceSize());
    m_Pointers.MouseButton(event.type == SDL_MOUSEBUTTONDOWN);
}

// The timeline's events up to the clock this frame will have, then the real
// fingers and mouse beside them; the window, not the timeline, is the screen.
void SdlBackend::FeedInput(float frameTime) {
    Input& input = m_Engine.GetInput();
    const bool timeline = m_Player->EventCount() > 0;
    if (timeline) m_Player->Feed(input, m_Engine.GetTime().ClockAfter(frameTime));
    m_Pointers.Present(input, timeline);
    const Vec2 surface = SurfaceSize();
    input.SetScreenSize(static_cast<int>(surface.x), static_cast<int>(surface.y));
}

// Phase 2's input: the real length of the last frame (the engine caps it).
float SdlBackend::MeasureFrameTime() {
    const std::uint64_t now = SDL_GetPerformanceCounter();
    const std::uint64_t last = m_LastFrameStart;
    m_LastFrameStart = now;
    if (last == 0) return static_cast<float>(DefaultFrameTime);
    return static_cast<float>(static_cast<double>(now - last) / static_cast<double>(SDL_GetPerformanceFrequency()));
}

// Phase 10: the sky (the scene's horizon colour, its fog's), then present.
void SdlBackend::Render() {
    m_Renderer->Render(SurfaceSize());
    SDL_GL_SwapWindow(m_Window);
    ++m_FramesRendered;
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
