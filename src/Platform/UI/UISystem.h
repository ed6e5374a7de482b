#pragma once
// The interface side of the engine: the canvases shown now, and the pointer.
// Once a frame, right after time advances, the touches and the primary mouse
// button become one pointer: the first finger that goes down (or the mouse,
// when no finger is down) presses, moves and releases it; other fingers are
// not the pointer. A press marks the button it lands on; the release clicks
// the button under it if that button carries the mark, is interactable and
// shown. Hiding a button drops its mark.
//
// Design note: the system holds no pointer to a button between frames (only
// a number written into the button), so a button destroyed or a scene
// reloaded in the middle of a press can never be reached by its release.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "Platform/Input/Input.h"
#include "Platform/Math/Math.h"

namespace Platform {

class Button;
class Canvas;

struct PointerState {
    bool held = false;
    bool pressedThisFrame = false;
    bool releasedThisFrame = false;
    // Screen pixels, origin lower left; while held, where the pointer is,
    // afterwards where it was released.
    Vec2 position{0.0f};
};

class UISystem {
public:
    UISystem() { m_Canvases.reserve(64); }

    // One frame of the pointer: presses and releases reach the buttons.
    void Dispatch(const Input& input);
    const PointerState& Pointer() const { return m_Pointer; }
    // The press going on clicks nothing when it ends (a drag took it over).
    void CancelPress() { m_PressMark = ++m_PressCount; }

    // The shown canvases, bottom first: the order they are drawn in.
    const std::vector<Canvas*>& CanvasesInDrawOrder();
    // The button a tap at `pixels` would land on, or null: nothing there, or
    // something that is not a button covers it.
    Button* ButtonAt(Vec2 pixels);
    // Where a tap clicks `button` now: the centre of its rectangle in pixels;
    // nothing when it is hidden, not interactable, off the screen or covered there.
    std::optional<Vec2> TapPoint(const Button& button);

    // Canvas side: shown canvases register themselves.
    void Add(Canvas& canvas);
    void Remove(Canvas& canvas);

private:
    enum class Source { None, Touch, Mouse };

    void FollowPointer(const Input& input);
    void PressIfNew(const Input& input);
    const Touch* FirstNewTouch(const Input& input) const;
    void RememberInput(const Input& input);
    void Press(Source source, Vec2 pixels, int touchId = 0);
    void Release();
    static bool DrawnBefore(const Canvas& a, const Canvas& b);

    std::vector<Canvas*> m_Canvases;
    std::uint64_t m_ShownCount = 0;

    PointerState m_Pointer;
    Source m_Source = Source::None;
    int m_TouchId = 0;
    // The mark of the press going on; every press takes a new one.
    std::uint64_t m_PressMark = 0;
    std::uint64_t m_PressCount = 0;

    std::array<int, Input::MaxTouches> m_LastTouchIds{};
    std::size_t m_LastTouchCount = 0;
    bool m_LastMouseHeld = false;
};

}  // namespace Platform
