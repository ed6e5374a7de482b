#pragma once
// The null backend: no window, no device. Each frame takes a fixed frame
// time, reads the player's fingers, mouse and keys from a scripted timeline
// (InputTimeline.h), runs the engine's frame with real game code and
// physics, and draws nothing: rendering only counts the frame. Sounds are
// recorded by the AudioSystem as they are whenever no device is open.
// Tests and `brindle --headless` run the game on it.

#include <cstddef>
#include <optional>

#include "Platform/Backends/Headless/InputTimeline.h"
#include "Platform/Backends/Headless/LiveInput.h"
#include "Platform/Backends/Headless/TimelinePlayer.h"

namespace Platform {

class Engine;

class HeadlessBackend {
public:
    static constexpr double DefaultFrameTime = 1.0 / 60.0;
    // Shorter frames round to nothing as the game's float frame time, and a
    // timed run would never end.
    static constexpr double MinFrameTime = 1.0 / 10000.0;
    // The longest timed run, about 31 years: up to here the clock's rounding
    // stays far below the shortest frame.
    static constexpr double MaxRunSeconds = 1e9;

    // `frameTime` is used for every frame, exactly (from MinFrameTime to
    // Time::MaxFrameTime): the clock after n frames is n x frameTime.
    explicit HeadlessBackend(Engine& engine, double frameTime = DefaultFrameTime, InputTimeline timeline = {});

    // One whole frame: input from the timeline (and the live player), the
    // engine's frame, rendering. While the timeline has the game away, only
    // the timeline's events: no frame runs and the clock stands still.
    void RunFrame();
    // A player who reacts to the screen, fed after the timeline every frame; null for none.
    void SetLiveInput(LiveInput* player) { m_LivePlayer = player; }

    double FrameTime() const { return m_FrameTime; }
    // The timeline has put the game away ("focus": false).
    bool Away() const { return m_Player.Away(); }
    long long FramesRendered() const { return m_FramesRendered; }
    // How many of the timeline's events have been played so far.
    std::size_t EventsPlayed() const { return m_Player.EventsPlayed(); }
    std::size_t EventCount() const { return m_Player.EventCount(); }
    // Where the timeline says its run ended (a recording's last frame).
    const std::optional<double>& TimelineEnd() const { return m_Player.End(); }

private:
    void PollInput();
    void Render();

    Engine& m_Engine;
    double m_FrameTime;
    TimelinePlayer m_Player;
    LiveInput* m_LivePlayer = nullptr;
    long long m_FramesRendered = 0;
};

}  // namespace Platform
