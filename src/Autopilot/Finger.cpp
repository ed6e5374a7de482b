/*
 * Keeps the finger's state between frames and reports it in Present; a lift sends the empty touch
 * list once.
 */
#include "Autopilot/Finger.h"

#include "Platform/Input/Input.h"

namespace Brindle {

void Finger::Down(Platform::Vec2 pixels) {
    m_Down = true;
    m_FramesDown = 0;
    m_Position = pixels;
    // A lift and a new press between two frames still show as different touches.
    ++m_TouchId;
}

void Finger::Present(Platform::Input& input) {
    if (m_Down) {
        const Platform::Touch touch{m_TouchId, m_Position};
        input.SetTouches(&touch, 1);
        ++m_FramesDown;
    } else if (m_WasPresented) {
        input.SetTouches(nullptr, 0);
    }
    m_WasPresented = m_Down;
}

}  // namespace Brindle
