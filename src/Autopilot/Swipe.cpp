/*
 * Moves a finger in a straight line, holds it at the end and lifts it, by one Step a frame after
 * Begin.
 */
#include "Autopilot/Swipe.h"

#include <algorithm>

#include "Autopilot/Finger.h"

namespace Brindle {

void Swipe::Begin(Finger& finger, Platform::Vec2 from, Platform::Vec2 to) {
    m_From = from;
    m_To = to;
    m_Frame = 0;
    finger.Down(from);
}

void Swipe::Step(Finger& finger) {
    if (!Going()) return;
    // Steps 1 to 12 move, 13 to 24 hold, and the 25th lifts.
    if (++m_Frame > MoveFrames + HoldFrames) {
        finger.Lift();
        Stop();
        return;
    }
    const float along = static_cast<float>(std::min(m_Frame, MoveFrames)) / static_cast<float>(MoveFrames);
    finger.MoveTo(m_From + (m_To - m_From) * along);
}

}  // namespace Brindle
