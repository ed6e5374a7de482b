#pragma once
// The null backend: no window, no device. Each frame takes a fixed frame
// time, reads the player's fingers, mouse and keys from a scripted timeline
// (InputTimeline.h), runs the engine's frame with real game code and
// physics, and draws nothing: rendering only counts the frame. Sounds are
// recorded by the AudioSystem as they are whenever no device is open.
// Tests and `brindle --headless` run the game on it.

#include "Platform/Backends/Headless/InputTimeline.h"
#include "Platform/Backends/Headless/TimelinePlayer.h"

namespace Platform {

class Engine;

class HeadlessBackend {
public:
    static constexpr float DefaultFrameTime = 1.0f / 60.0f;

    // `frameTime` is used for every frame (above zero, at most Time::MaxFrameTime).
    explicit HeadlessBackend(Engine& engine, float frameTime = DefaultFrameTime, InputTimeline timeline = {});

    // One whole frame: input from the timeline, the engine's frame, rendering.
    void RunFrame();

    float FrameTime() const { return m_FrameTime; }
    long long FramesRendered() const { return m_FramesRendered; }

private:
    void PollInput();
    void Render();

    Engine& m_Engine;
    float m_FrameTime;
    TimelinePlayer m_Player;
    long long m_FramesRendered = 0;
};

}  // namespace Platform
