#include "Platform/Backends/Headless/HeadlessBackend.h"

#include <cassert>
#include <utility>

#include "Platform/Core/Engine.h"

namespace Platform {

HeadlessBackend::HeadlessBackend(Engine& engine, double frameTime, InputTimeline timeline)
    : m_Engine(engine), m_FrameTime(frameTime), m_Player(std::move(timeline)) {
    assert(frameTime >= MinFrameTime && frameTime <= static_cast<double>(Time::MaxFrameTime) &&
           "HeadlessBackend: frame time from 1/10000 to 1/3 s");
    m_Engine.GetTime().SetExactFrameTime(m_FrameTime);
    m_Player.Begin(m_Engine.GetInput());
}

void HeadlessBackend::RunFrame() {
    PollInput();
    if (Away()) return;
    m_Engine.Frame(static_cast<float>(m_FrameTime));
    Render();
}

// Phase 1: the timeline's events up to the run's clock this frame will have
// (Time::RunClock), then the live player, who goes by the game clock.
void HeadlessBackend::PollInput() {
    Input& input = m_Engine.GetInput();
    input.BeginFrame();
    const Time& time = m_Engine.GetTime();
    const float frameTime = static_cast<float>(m_FrameTime);
    m_Player.Feed(input, time.RunClockAfter(frameTime));
    if (m_LivePlayer && !Away()) m_LivePlayer->Feed(input, time.ClockAfter(frameTime));
}

// Phase 10: nothing to draw on; the frame is counted as presented.
void HeadlessBackend::Render() { ++m_FramesRendered; }

}  // namespace Platform
