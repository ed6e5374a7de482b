/*
 * Advances two clocks by multiplying a frame count instead of summing, restarting the count
 * whenever the step changes. The predictions use the same formulas, so they match what a later
 * advance yields.
 */
#include "Platform/Core/Time.h"

#include <algorithm>

namespace Platform {

void Time::SetExactFrameTime(double seconds) { m_ExactFrameTime = seconds; }

// A negative or NaN time fails the comparison and becomes 0, while 0.5 is cut to a third.
float Time::Capped(float frameTime) { return frameTime > 0.0f ? std::min(frameTime, MaxFrameTime) : 0.0f; }

double Time::StepOf(float delta) const {
    return delta == static_cast<float>(m_ExactFrameTime) ? m_ExactFrameTime : static_cast<double>(delta);
}

void Time::Advance(float frameTime) {
    m_DeltaTime = Capped(frameTime);
    ++m_FrameCount;
    const double step = StepOf(m_DeltaTime);
    if (step != m_StretchStep) {
        // From clock 10.0, two frames of 0.25 give 10.5; a frame of 0.125 then starts a stretch at
        // 10.5 and gives 10.625.
        m_StretchStart = m_Clock;
        m_StretchStep = step;
        m_StretchFrames = 0;
    }
    ++m_StretchFrames;
    m_Clock = m_StretchStart + static_cast<double>(m_StretchFrames) * m_StretchStep;
    m_Run.Advance(step);
}

void Time::Hold(float frameTime) { m_Run.Advance(StepOf(Capped(frameTime))); }

void Time::Stretch::Advance(double by) {
    if (by != step) {
        start = value;
        step = by;
        frames = 0;
    }
    ++frames;
    value = start + static_cast<double>(frames) * step;
}

double Time::Stretch::After(double by, int count) const {
    if (by != step) return value + static_cast<double>(count) * by;
    return start + static_cast<double>(frames + count) * step;
}

double Time::ClockAfterFrames(float frameTime, int frames) const {
    const double step = StepOf(Capped(frameTime));
    // A different length would open a new stretch at the present clock, so the prediction counts
    // from there.
    if (step != m_StretchStep) return m_Clock + static_cast<double>(frames) * step;
    return m_StretchStart + static_cast<double>(m_StretchFrames + frames) * m_StretchStep;
}

}  // namespace Platform
