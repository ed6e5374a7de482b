#pragma once
// The window backend: a portrait window with an OpenGL ES 3.0 context, the
// player's real fingers, mouse and keys, and sound on the audio device. It
// plays the same role as HeadlessBackend: App/ opens it and calls RunFrame()
// until the run is over.
//
// Time. A frame lasts as long as the last one really took, or, when the
// settings fix a frame time, exactly that long, so that the same input
// gives the same game as a headless run; such a run may be held back to the
// wall clock for a person to watch or play at the game's own speed.
//
// Away and back. While the window is hidden, minimised or without focus the
// game is away: RunFrame() runs no engine frame at all (it waits for the
// window's events instead), so the clock, delayed calls and step functions
// stand exactly where they were, and every voice on the device holds. The
// first frame after the game is back, like the very first frame, lasts
// DefaultFrameTime rather than the time spent away. What the player did
// while away is seen in that first frame back, as a timeline plays it.
//
// Recording. With `record` set, every real change Input sees (fingers,
// mouse, game keys, the screen size, away and back) is kept as an input
// timeline stamped with the clock of the frame that saw it (TimelineRecorder.h).
//
// Quitting. Closing the window (SDL_QUIT) asks the engine's Application to
// quit, as the game's own quit does; the run loop then ends the run in order
// and the preferences are flushed.
//
// Keys: Escape and Android's back key are the game's Escape (its back key);
// F11 switches full screen, once a frame at most.
//
// Screenshots. The first frame at the settings' captureAt is read back
// before it is presented. With drawOnlyTheCapture the frames before it go
// through the renderer with the driver told to make no pixels, and none is
// presented: the picture is the one a run drawing every frame would keep,
// at a small part of the cost.
//
// A replay (a timeline with a screen size) is laid out at the timeline's
// screen, as the headless run is: the window is sized to each screen size
// the timeline gives, and the real pointers are read in its pixels.
//
// A window that shrinks after being huge. The driver keeps the colour and
// depth buffers of the largest surface its context has drawn (a software
// renderer's are in main memory: 2 GB for a 16384x16384 window), and only a
// fresh context gives them back. So when the surface falls to under a
// quarter of the largest it has had, and that was more than
// BigSurfacePixels, the context is replaced before the frame is drawn and
// the renderer makes its objects again (GlRenderer::ContextLost), as after
// a phone takes its context away; the game sees nothing of it.

#include <cstdint>
#include <memory>
#include <optional>

#include "Platform/Backends/Headless/LiveInput.h"
#include "Platform/Backends/Headless/TimelinePlayer.h"
#include "Platform/Backends/Sdl/MixerAudioOutput.h"
#include "Platform/Backends/Sdl/SdlPointers.h"
#include "Platform/Backends/Sdl/SdlSettings.h"
#include "Platform/Backends/Sdl/TimelineRecorder.h"
#include "Platform/Render/Gl/GlRenderer.h"
#include "Platform/Render/Gl/PngImage.h"

union SDL_Event;
struct SDL_Thread;
struct SDL_Window;
struct SDL_KeyboardEvent;
struct SDL_WindowEvent;

namespace Platform {

class Engine;

class SdlBackend {
public:
    static constexpr double DefaultFrameTime = 1.0 / 60.0;
    static constexpr const char* WindowTitle = "Brindle";
    // A surface of more pixels than this is huge: once it shrinks to under a
    // quarter of that size, its context is replaced.
    static constexpr double BigSurfacePixels = 4096.0 * 4096.0;
    static constexpr double ShrinkToRenew = 4.0;

    explicit SdlBackend(Engine& engine);
    ~SdlBackend();
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    // The window, its GLES 3 context and the audio device (whose absence is
    // one log line, not a failure). False, with one log line, when there is
    // no window to be had.
    bool Open(const SdlSettings& settings);

    // One whole frame: events, input, the engine's frame, drawing and
    // presenting; while the game is away, only the events.
    void RunFrame();
    // From Open() until the first frame the GL context is the thread's that
    // prepares the renderer; this waits for it and makes the context current
    // here again, for drawing of one's own before the first frame (which
    // takes it back by itself).
    void TakeContextBack();
    // A player who reacts to the screen, fed after the real input every frame; null for none.
    void SetLiveInput(LiveInput* player) { m_LivePlayer = player; }

    // The game is away: hidden, minimised or unfocused.
    bool Away() const { return m_Hidden || m_Unfocused; }
    bool HasSound() const { return m_Audio && m_Audio->IsOpen(); }
    // Frames run, drawn or not, as a headless run counts them.
    long long FramesRendered() const { return m_FramesRendered; }
    // Frames drawn and presented: every one run, except in a screenshot run.
    long long FramesDrawn() const { return m_FramesDrawn; }
    std::size_t EventsPlayed() const { return m_Player ? m_Player->EventsPlayed() : 0; }
    std::size_t EventCount() const { return m_Player ? m_Player->EventCount() : 0; }
    // Where the timeline says its run ended (a recording's last frame).
    std::optional<double> TimelineEnd() const { return m_Player ? m_Player->End() : std::nullopt; }
    // What the player did so far, when recording; null otherwise.
    const InputTimeline* Recording() const { return m_Recorder ? &m_Recorder->Recording() : nullptr; }
    // The frame read back at the settings' captureAt, once it has been drawn.
    const std::optional<RgbaImage>& Capture() const { return m_Capture; }
    // The next frame drawn is read back into Capture(), in place of the last one.
    void CaptureNextFrame();
    // GL contexts made since Open(), the first one included.
    int ContextsMade() const { return m_ContextsMade; }

private:
    bool DisplayInSight();
    bool DriverDraws();
    bool OpenWindow(const SdlSettings& settings);
    void LogWindow();
    void OpenSound();
    void PrepareRendererAside();
    void Close();

    void PollEvents();
    void Handle(const SDL_Event& event);
    void HandleWindow(const SDL_WindowEvent& window);
    void HandleKey(const SDL_KeyboardEvent& key);
    void HandleFinger(const SDL_Event& event);
    void HandleMouse(const SDL_Event& event);
    void SetAway(bool hidden, bool unfocused);
    void ToggleFullScreen();
    void Record(const TimelineAction& action);
    void FeedInput(float frameTime);
    void PresentScreen();
    void FollowTimelineScreen();
    Vec2 GameScreen() const;
    float NextFrameTime();
    float MeasureFrameTime();
    void Render();
    void GiveBackAShrunkSurface(Vec2 surface);
    void RenewContext();
    bool CaptureDue() const;
    void CaptureIfDue();
    void KeepToWallClock();
    Vec2 SurfaceSize() const;
    Vec2 WindowPoints() const;

    Engine& m_Engine;
    SDL_Window* m_Window = nullptr;
    void* m_Context = nullptr;
    bool m_VideoStarted = false;
    std::optional<MixerAudioOutput> m_Audio;
    std::optional<TimelinePlayer> m_Player;
    LiveInput* m_LivePlayer = nullptr;
    std::optional<TimelineRecorder> m_Recorder;
    SdlPointers m_Pointers;
    bool m_Hidden = false;
    bool m_Unfocused = false;
    // A new frame's input begins (its key edges cleared) only once the last
    // one has run: what happens while away belongs to the first frame back.
    bool m_FrameRan = true;
    // Performance counter at the start of the last engine frame; 0 when the
    // next frame is the first or the first after being away.
    std::uint64_t m_LastFrameStart = 0;
    std::optional<double> m_FixedFrameTime;
    bool m_KeepToWallClock = false;
    // Wall time (performance counter) and game clock at which the two were last
    // lined up; 0 to line them up at the next frame.
    std::uint64_t m_WallAnchor = 0;
    double m_ClockAnchor = 0.0;
    std::optional<double> m_CaptureAt;
    bool m_DrawOnlyTheCapture = false;
    std::optional<RgbaImage> m_Capture;
    // The screen size Input was last given.
    Vec2 m_Screen{0.0f};
    // A replay: the timeline, not the window, gives the screen size.
    bool m_ScreenFromTimeline = false;
    // F11 was pressed in this frame's events.
    bool m_FullScreenWanted = false;
    long long m_FramesRendered = 0;
    long long m_FramesDrawn = 0;
    // Made with the context, gone before it.
    std::unique_ptr<GlRenderer> m_Renderer;
    // Holds the context from the end of Open() until the first frame: the
    // renderer prepares its programs while the first scene loads.
    SDL_Thread* m_Preparing = nullptr;
    Vec2 m_PreparedSurface{0.0f};
    // The most pixels the surface has had since the context was made.
    double m_LargestSurfacePixels = 0.0;
    int m_ContextsMade = 0;
};

}  // namespace Platform
