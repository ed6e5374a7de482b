#pragma once
// One finger on the glass. It goes down, moves, and lifts, and every frame
// it is presented to Platform::Input as a touch screen would report it: a
// finger that was down for one frame and lifts is seen in that frame only.

#include "Platform/Math/Math.h"

namespace Platform {
class Input;
}

namespace Brindle {

class Finger {
public:
    // Each finger that goes down is a new touch, as on a phone.
    void Down(Platform::Vec2 pixels);
    void MoveTo(Platform::Vec2 pixels) { m_Position = pixels; }
    void Lift() { m_Down = false; }

    bool IsDown() const { return m_Down; }
    Platform::Vec2 Position() const { return m_Position; }
    // Whether it went down for the frame about to run.
    bool WentDown() const { return m_Down && m_FramesDown == 0; }

    // Phase 1 of a frame: the finger as the screen feels it now.
    void Present(Platform::Input& input);

private:
    bool m_Down = false;
    bool m_WasPresented = false;
    int m_FramesDown = 0;
    int m_TouchId = 0;
    Platform::Vec2 m_Position{0.0f};
};

}  // namespace Brindle
