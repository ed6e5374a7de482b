/*
 * Holds input changes until a frame's clock is known, then moves them to the timeline in order.
 * Record fills the waiting list and Stamp empties it, giving each waiting change the same time.
 */
#include "Platform/Backends/Sdl/TimelineRecorder.h"

namespace Platform {

namespace {
// More than a frame's worth of real events, so steady play does not grow it.
constexpr std::size_t WaitingReserve = 64;

// A mouse event that carries a button is no move, so it is never folded into the one before it.
bool IsMouseMove(const TimelineAction& action) {
    const auto* mouse = std::get_if<MouseEvent>(&action);
    return mouse && !mouse->button && mouse->position;
}

std::optional<int> FingerMoving(const TimelineAction& action) {
    const auto* touch = std::get_if<TouchEvent>(&action);
    if (!touch || touch->phase != TouchPhase::Move) return std::nullopt;
    return touch->id;
}
}  // namespace

TimelineRecorder::TimelineRecorder() { m_Waiting.reserve(WaitingReserve); }

// Until a frame runs, the recording ends before the first.
void TimelineRecorder::Begin(ScreenEvent screen) {
    m_Timeline.SetScreen(screen);
    m_Timeline.SetEnd(0.0);
}

void TimelineRecorder::Record(const TimelineAction& action) {
    if (ReplacesLast(action))
        m_Waiting.back() = action;
    else
        m_Waiting.push_back(action);
}

bool TimelineRecorder::ReplacesLast(const TimelineAction& action) const {
    if (m_Waiting.empty()) return false;
    const TimelineAction& last = m_Waiting.back();
    if (IsMouseMove(action) && IsMouseMove(last)) return true;
    const std::optional<int> finger = FingerMoving(action);
    // Two empty optionals compare equal, so without the first test two button presses in a row
    // would count as one move.
    return finger && FingerMoving(last) == finger;
}

void TimelineRecorder::Stamp(double frameClock) {
    for (const TimelineAction& action : m_Waiting) m_Timeline.Append(TimelineEvent{frameClock, action});
    m_Waiting.clear();
    m_Timeline.SetEnd(frameClock);
}

}  // namespace Platform
