#pragma once
// The player's real fingers and mouse, as the window reports them, turned
// into Platform::Input's conventions: pixels of the drawable surface with the
// origin at the lower left (the top row is height - 1), fingers by small ids
// from 0 in the order they went down, the primary (left) button. As with a
// timeline, nothing shorter than a frame is lost: a finger or button that
// goes down and up between two frames is seen down in that one frame.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "Platform/Input/Input.h"
#include "Platform/Math/Math.h"

namespace Platform {

class SdlPointers {
public:
    // Positions in SDL's terms: fingers normalised to [0, 1] from the top
    // left, the mouse in window points from the top left; `surface` is the
    // drawable size and `window` the size in points. Each returns what
    // Input will see of it (the finger with its id and pixels, the mouse's
    // pixels), or nothing when the change is not taken (an eleventh finger,
    // one that is not down).
    std::optional<Touch> FingerDown(std::int64_t finger, Vec2 normalised, Vec2 surface);
    std::optional<Touch> FingerMove(std::int64_t finger, Vec2 normalised, Vec2 surface);
    std::optional<Touch> FingerUp(std::int64_t finger);
    Vec2 MouseMove(Vec2 point, Vec2 window, Vec2 surface);
    void MouseButton(bool down);

    // Before the frame. With `after` true the timeline has already put its
    // fingers and mouse into `input` this frame, and the real ones join them.
    void Present(Input& input, bool afterTimeline);
    // Fingers that went up before any frame saw them are dropped now.
    void EndFrame();

private:
    struct HeldFinger {
        std::int64_t finger = 0;
        Touch touch;
        bool seen = false;
        bool lifted = false;
    };

    HeldFinger* Find(std::int64_t finger);
    int FreeId() const;
    static Vec2 FingerPixels(Vec2 normalised, Vec2 surface);

    std::array<HeldFinger, Input::MaxTouches> m_Fingers{};
    std::size_t m_Count = 0;
    std::array<Touch, Input::MaxTouches> m_Presented{};
    bool m_MouseHeld = false;
    bool m_MouseLifted = false;  // went up before a frame saw it down
    bool m_MouseSeen = false;
    Vec2 m_MousePosition{0.0f};
};

}  // namespace Platform
