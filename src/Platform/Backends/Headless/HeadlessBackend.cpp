#include "Platform/Backends/Headless/HeadlessBackend.h"

#include <algorithm>
#include <cassert>
#include <utility>

#include "Platform/Core/Engine.h"

namespace Platform {

HeadlessBackend::HeadlessBackend(Engine& engine, float frameTime, InputTimeline timeline)
    : m_Engine(engine), m_FrameTime(frameTime), m_Player(std::move(timeline)) {
    assert(frameTime > 0.0f && frameTime <= Time::MaxFrameTime && "HeadlessBackend: frame time in (0, 1/3] s");
    m_Player.Begin(m_Engine.GetInput());
}

void HeadlessBackend::RunFrame() {
    PollInput();
    m_Engine.Frame(m_FrameTime);
    Render();
}

// Phase 1: the timeline's events up to the clock this frame will have.
void HeadlessBackend::PollInput() {
    Input& input = m_Engine.GetInput();
    input.BeginFrame();
    const double frameClock =
        m_Engine.GetTime().Clock() + static_cast<double>(std::min(m_FrameTime, Time::MaxFrameTime));
    m_Player.Feed(input, frameClock);
}

// Phase 10: nothing to draw on; the frame is counted as presented.
void HeadlessBackend::Render() { ++m_FramesRendered; }

}  // namespace Platform
