#pragma once
// Plays an input timeline into Platform::Input, one frame at a time, through
// the same calls a window backend makes for real fingers, mouse and keys.
// Keeps which fingers are down between frames, as a touch screen does. See
// InputTimeline.h for the file format and when events apply.

#include <array>
#include <cstddef>
#include <optional>

#include "Platform/Backends/Headless/InputTimeline.h"
#include "Platform/Input/Input.h"

namespace Platform {

class TimelinePlayer {
public:
    explicit TimelinePlayer(InputTimeline timeline = {});

    // Before the first frame: the timeline's screen size.
    void Begin(Input& input) const;
    // Before a frame whose clock will be `frameClock`: every event due by
    // then, in order. Allocates nothing.
    void Feed(Input& input, double frameClock);

    // Whether `clock` has reached `time`, within the clock's own rounding.
    static bool ClockHasReached(double clock, double time);

    // A "focus": false has been played and no "focus": true after it.
    bool Away() const { return m_Away; }
    std::size_t EventsPlayed() const { return m_Next; }
    std::size_t EventCount() const { return m_Timeline.Events().size(); }
    // The clock of the timeline's last frame, when it has one.
    const std::optional<double>& End() const { return m_Timeline.End(); }
    const InputTimeline& Timeline() const { return m_Timeline; }

private:
    struct HeldFinger {
        Touch touch;
        bool seen = false;    // was down in an earlier frame
        bool lifted = false;  // went up before any frame saw it: goes next frame
    };

    void DropLiftedFingers();
    void Apply(Input& input, const TimelineEvent& event);
    void ApplyTouch(const TouchEvent& touch);
    void ApplyMouse(const MouseEvent& mouse);
    HeldFinger* FindFinger(int id);
    void RemoveFinger(std::size_t index);
    void Present(Input& input);

    InputTimeline m_Timeline;
    std::size_t m_Next = 0;
    std::array<HeldFinger, Input::MaxTouches> m_Fingers{};
    std::size_t m_FingerCount = 0;
    std::array<Touch, Input::MaxTouches> m_Presented{};
    bool m_Away = false;
    bool m_MouseHeld = false;
    bool m_MouseSeen = false;
    bool m_MouseLifted = false;
    Vec2 m_MousePosition{0.0f};
};

}  // namespace Platform
