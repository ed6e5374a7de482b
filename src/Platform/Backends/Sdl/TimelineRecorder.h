#pragma once
// What a person did in a window run, kept as an input timeline that a
// headless run plays back to the same game (`brindle --record FILE`).
//
// The window hands over each real change as Input sees it (the finger ids
// and pixels of SdlPointers, the game's keys, the screen size, the game going
// away and coming back) as it happens. A change is stamped with the clock of
// the frame that first sees it, the clock a timeline event needs to apply in
// that same frame, so the player's order within a frame is kept and nothing
// shorter than a frame is lost. Changes that no frame saw (the last ones
// before the run ends) are left out: they changed nothing. The recording
// ends at the clock of the last frame that ran, so its replay stops there.

#include <cstddef>
#include <optional>
#include <vector>

#include "Platform/Backends/Headless/InputTimeline.h"

namespace Platform {

class TimelineRecorder {
public:
    TimelineRecorder();

    // The screen the first frame has.
    void Begin(ScreenEvent screen);
    // One change, waiting for the frame that sees it.
    void Record(const TimelineAction& action);
    // The waiting changes took effect in the frame whose clock is
    // `frameClock`, which is the last frame so far.
    void Stamp(double frameClock);

    const InputTimeline& Recording() const { return m_Timeline; }

private:
    // A move right after a move of the same pointer in the same frame only
    // changes where it ends up: the later one stands for both.
    bool ReplacesLast(const TimelineAction& action) const;

    InputTimeline m_Timeline;
    std::vector<TimelineAction> m_Waiting;
};

}  // namespace Platform
