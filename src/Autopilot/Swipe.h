#pragma once
// A finger drawn along the glass: down at one point, along to another over
// a few frames, held still there until what it dragged has stopped with it,
// then lifted. A scroll view keeps a finger's speed at the lift as a fling;
// the stop at the end leaves it none, so the content moves by the swipe's
// own length.

#include "Platform/Math/Math.h"

namespace Brindle {

class Finger;

class Swipe {
public:
    static constexpr int MoveFrames = 12;
    static constexpr int HoldFrames = 12;

    void Begin(Finger& finger, Platform::Vec2 from, Platform::Vec2 to);
    // The finger for the coming frame: on along the way, still, or lifted at the end.
    void Step(Finger& finger);
    void Stop() { m_Frame = -1; }
    bool Going() const { return m_Frame >= 0; }

private:
    Platform::Vec2 m_From{0.0f};
    Platform::Vec2 m_To{0.0f};
    int m_Frame = -1;
};

}  // namespace Brindle
