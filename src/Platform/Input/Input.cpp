/*
 * Keeps the input state between frames; BeginFrame has to run before SetKey, or it would wipe the
 * new key-down edges.
 */
#include "Platform/Input/Input.h"

#include <algorithm>
#include <cassert>

namespace Platform {

const Touch& Input::GetTouch(int index) const {
    assert(index >= 0 && static_cast<std::size_t>(index) < m_TouchCount && "GetTouch: index below TouchCount()");
    // With asserts compiled out, a bad index still reads inside the array: 12 gives slot 9.
    return m_Touches[static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(MaxTouches) - 1))];
}

void Input::BeginFrame() { m_KeyDown.fill(false); }

void Input::SetScreenSize(int width, int height) {
    m_ScreenWidth = std::max(width, 1);
    m_ScreenHeight = std::max(height, 1);
}

void Input::SetTouches(const Touch* touches, std::size_t count) {
    // Touches past the tenth are dropped.
    m_TouchCount = std::min(count, MaxTouches);
    std::copy(touches, touches + m_TouchCount, m_Touches.begin());
}

void Input::SetMouse(bool held, Vec2 position) {
    m_MouseHeld = held;
    m_MousePosition = position;
}

void Input::SetKey(Key key, bool held) {
    // Reads the old held state before it is overwritten, so a repeated press raises no second
    // edge.
    if (held && !m_KeyHeld[Index(key)]) m_KeyDown[Index(key)] = true;
    m_KeyHeld[Index(key)] = held;
}

}  // namespace Platform
