#include "Platform/Backends/Headless/TimelinePlayer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace Platform {

namespace {
// The clock is frames x frame time, and 0.01 is not exact in binary, so fifty
// frames of it may come to a hair under 0.5: a few units in the last place of
// a double. This is far above that rounding and, for any run up to
// HeadlessBackend::MaxRunSeconds, still below the shortest frame.
constexpr double ClockRounding = 64.0 * std::numeric_limits<double>::epsilon();
}  // namespace

TimelinePlayer::TimelinePlayer(InputTimeline timeline) : m_Timeline(std::move(timeline)) {}

bool TimelinePlayer::ClockHasReached(double clock, double time) {
    return clock >= time - ClockRounding * std::max(1.0, std::abs(time));
}

void TimelinePlayer::Begin(Input& input) const {
    if (const auto& screen = m_Timeline.Screen()) input.SetScreenSize(screen->width, screen->height);
}

void TimelinePlayer::Feed(Input& input, double frameClock) {
    DropLiftedFingers();
    m_MouseLifted = false;
    const auto& events = m_Timeline.Events();
    while (m_Next < events.size() && ClockHasReached(frameClock, events[m_Next].time)) Apply(input, events[m_Next++]);
    Present(input);
}

void TimelinePlayer::DropLiftedFingers() {
    for (std::size_t i = m_FingerCount; i-- > 0;)
        if (m_Fingers[i].lifted) RemoveFinger(i);
}

void TimelinePlayer::Apply(Input& input, const TimelineEvent& event) {
    if (const auto* touch = std::get_if<TouchEvent>(&event.action)) ApplyTouch(*touch);
    if (const auto* mouse = std::get_if<MouseEvent>(&event.action)) ApplyMouse(*mouse);
    if (const auto* key = std::get_if<KeyEvent>(&event.action)) input.SetKey(key->key, key->down);
    if (const auto* screen = std::get_if<ScreenEvent>(&event.action))
        input.SetScreenSize(screen->width, screen->height);
    if (const auto* focus = std::get_if<FocusEvent>(&event.action)) m_Away = !focus->focused;
}

void TimelinePlayer::ApplyTouch(const TouchEvent& touch) {
    HeldFinger* finger = FindFinger(touch.id);
    if (touch.phase == TouchPhase::Down) {
        // The same finger may come down again in the frame it was lifted in.
        if (finger) RemoveFinger(static_cast<std::size_t>(finger - m_Fingers.data()));
        if (m_FingerCount == m_Fingers.size()) return;
        m_Fingers[m_FingerCount++] = HeldFinger{Touch{touch.id, touch.position.value_or(Vec2(0.0f))}};
        return;
    }
    if (!finger || finger->lifted) return;
    if (touch.position) finger->touch.position = *touch.position;
    if (touch.phase != TouchPhase::Up) return;
    if (finger->seen)
        RemoveFinger(static_cast<std::size_t>(finger - m_Fingers.data()));
    else
        finger->lifted = true;
}

void TimelinePlayer::ApplyMouse(const MouseEvent& mouse) {
    if (mouse.position) m_MousePosition = *mouse.position;
    if (!mouse.button) return;
    if (*mouse.button && !m_MouseHeld) m_MouseSeen = false;
    if (!*mouse.button && m_MouseHeld && !m_MouseSeen) m_MouseLifted = true;
    m_MouseHeld = *mouse.button;
}

TimelinePlayer::HeldFinger* TimelinePlayer::FindFinger(int id) {
    const auto end = m_Fingers.begin() + static_cast<std::ptrdiff_t>(m_FingerCount);
    const auto found = std::find_if(m_Fingers.begin(), end, [id](const HeldFinger& f) { return f.touch.id == id; });
    return found == end ? nullptr : &*found;
}

// Fingers keep the order they went down in, as touch screens report them.
void TimelinePlayer::RemoveFinger(std::size_t index) {
    std::move(m_Fingers.begin() + static_cast<std::ptrdiff_t>(index) + 1,
              m_Fingers.begin() + static_cast<std::ptrdiff_t>(m_FingerCount),
              m_Fingers.begin() + static_cast<std::ptrdiff_t>(index));
    --m_FingerCount;
}

void TimelinePlayer::Present(Input& input) {
    for (std::size_t i = 0; i < m_FingerCount; ++i) {
        m_Presented[i] = m_Fingers[i].touch;
        m_Fingers[i].seen = true;
    }
    input.SetTouches(m_Presented.data(), m_FingerCount);
    input.SetMouse(m_MouseHeld || m_MouseLifted, m_MousePosition);
    if (m_MouseHeld) m_MouseSeen = true;
}

}  // namespace Platform
