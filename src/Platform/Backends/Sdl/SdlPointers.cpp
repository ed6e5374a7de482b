#include "Platform/Backends/Sdl/SdlPointers.h"

#include <algorithm>
#include <cmath>

#include "Platform/Backends/Sdl/WebPage.h"

namespace Platform {

// SDL normalises by (size - 1), so this gives back whole pixel rows and columns.
// In the browser SDL divides the finger's whole CSS pixel by the canvas's CSS
// size, in float, which lands a hair off the pixel (700.00006 for 700): the
// CSS pixel is taken back whole and scaled to the canvas's pixels, so a finger
// on the pixel at column x, row y from the top is at x, size - 1 - y exactly,
// as on the desktop, and steers the runner to the same bits.
Vec2 SdlPointers::FingerPixels(Vec2 normalised, Vec2 surface) {
#ifdef __EMSCRIPTEN__
    const WebPage::CssSize css = WebPage::CanvasCssSize();
    if (css.width > 0.0 && css.height > 0.0) {
        const double column = std::round(normalised.x * css.width) * (surface.x / css.width);
        const double row = std::round(normalised.y * css.height) * (surface.y / css.height);
        return glm::max(Vec2(static_cast<float>(column), static_cast<float>(surface.y - 1.0 - row)), Vec2(0.0f));
    }
    return glm::max(Vec2(normalised.x * surface.x, (1.0f - normalised.y) * surface.y - 1.0f), Vec2(0.0f));
#endif
    const Vec2 last = glm::max(surface - Vec2(1.0f), Vec2(0.0f));
    return Vec2(normalised.x * last.x, (1.0f - normalised.y) * last.y);
}

std::optional<Touch> SdlPointers::FingerDown(std::int64_t finger, Vec2 normalised, Vec2 surface) {
    if (Find(finger) || m_Count == m_Fingers.size()) return std::nullopt;
    const int id = FreeId();
    m_Fingers[m_Count++] = HeldFinger{finger, Touch{id, FingerPixels(normalised, surface)}};
    return m_Fingers[m_Count - 1].touch;
}

std::optional<Touch> SdlPointers::FingerMove(std::int64_t finger, Vec2 normalised, Vec2 surface) {
    HeldFinger* held = Find(finger);
    if (!held || held->lifted) return std::nullopt;
    held->touch.position = FingerPixels(normalised, surface);
    return held->touch;
}

std::optional<Touch> SdlPointers::FingerUp(std::int64_t finger) {
    HeldFinger* held = Find(finger);
    if (!held || held->lifted) return std::nullopt;
    held->lifted = true;
    const Touch lifted = held->touch;
    // A finger lifted after a frame saw it goes at once; one never seen stays for a frame.
    if (held->seen) EndFrame();
    return lifted;
}

Vec2 SdlPointers::MouseMove(Vec2 point, Vec2 window, Vec2 surface) {
    const Vec2 scale = surface / glm::max(window, Vec2(1.0f));
    m_MousePosition = Vec2(point.x * scale.x, (window.y - 1.0f - point.y) * scale.y);
    return m_MousePosition;
}

void SdlPointers::MouseButton(bool down) {
    if (down && !m_MouseHeld) m_MouseSeen = false;
    if (!down && m_MouseHeld && !m_MouseSeen) m_MouseLifted = true;
    m_MouseHeld = down;
}

void SdlPointers::Present(Input& input, bool afterTimeline) {
    std::size_t count = 0;
    if (afterTimeline)
        for (; count < static_cast<std::size_t>(input.TouchCount()); ++count)
            m_Presented[count] = input.GetTouch(static_cast<int>(count));
    for (std::size_t i = 0; i < m_Count && count < m_Presented.size(); ++i) {
        m_Presented[count++] = m_Fingers[i].touch;
        m_Fingers[i].seen = true;
    }
    input.SetTouches(m_Presented.data(), count);
    const bool held = m_MouseHeld || m_MouseLifted;
    // A timeline's mouse keeps its button and its place, its release included (a
    // click lands where the timeline let go), unless the real button is down or
    // has just come up.
    if (!afterTimeline || held) input.SetMouse(held, m_MousePosition);
    if (m_MouseHeld) m_MouseSeen = true;
    m_MouseLifted = false;
}

void SdlPointers::EndFrame() {
    const auto end = m_Fingers.begin() + static_cast<std::ptrdiff_t>(m_Count);
    const auto kept = std::remove_if(m_Fingers.begin(), end, [](const HeldFinger& f) { return f.lifted && f.seen; });
    m_Count = static_cast<std::size_t>(kept - m_Fingers.begin());
}

SdlPointers::HeldFinger* SdlPointers::Find(std::int64_t finger) {
    const auto end = m_Fingers.begin() + static_cast<std::ptrdiff_t>(m_Count);
    const auto found =
        std::find_if(m_Fingers.begin(), end, [finger](const HeldFinger& f) { return f.finger == finger; });
    return found == end ? nullptr : &*found;
}

// The lowest id no held finger has, as a phone numbers its pointers.
int SdlPointers::FreeId() const {
    for (int id = 0;; ++id)
        if (std::none_of(m_Fingers.begin(), m_Fingers.begin() + static_cast<std::ptrdiff_t>(m_Count),
                         [id](const HeldFinger& f) { return f.touch.id == id; }))
            return id;
}

}  // namespace Platform
