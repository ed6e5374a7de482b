/*
 * Scrolls by writing the content's anchored height. Each update records a new press, then either
 * follows the held finger or lets the content glide. The press stores where finger and content
 * started; FollowFinger measures from there and builds up a speed, which Fling uses up after the
 * release.
 */
#include "Platform/UI/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "Platform/Content/Authored.h"
#include "Platform/Core/Engine.h"
#include "Platform/Math/Functions.h"
#include "Platform/UI/BadField.h"
#include "Platform/UI/RectTransform.h"

namespace Platform {

namespace {
// Slower than this many canvas units a second, a fling has stopped.
constexpr float StoppedSpeed = 1.0f;
// How much of a new frame's speed the finger's measured speed takes, so one
// uneven frame at the release does not decide the fling.
constexpr float SpeedSmoothing = 0.5f;
}  // namespace

void ScrollView::Read(Authored& a) {
    a("content", m_Content);
    a("decelerationRate", m_DecelerationRate);
    a("dragThreshold", m_DragThreshold);
}

float ScrollView::Position() const { return m_Content ? m_Content->m_AnchoredPosition.y : 0.0f; }

float ScrollView::MaxPosition() const {
    const RectTransform* window = GetComponent<RectTransform>();
    if (!m_Content || !window) return 0.0f;
    // Content shorter than the window gives 0, which also keeps the bounds of the clamps in order.
    return std::max(0.0f, m_Content->Size().y - window->Size().y);
}

void ScrollView::ScrollTo(float position) {
    m_Velocity = 0.0f;
    if (m_Content) m_Content->m_AnchoredPosition.y = std::clamp(position, 0.0f, MaxPosition());
}

float ScrollView::PixelsPerUnit() const {
    const RectPlacement placement = PlacementOf(Object());
    return placement.pixelsPerUnit * std::abs(placement.scale.y);
}

void ScrollView::OnUpdate() {
    if (!m_Content) return ReportBadField(*this, TypeName, "content", "is not set; nothing scrolls");
    const PointerState& pointer = GetEngine().GetUI().Pointer();
    const RectTransform* window = GetComponent<RectTransform>();
    // A press that begins outside the window does not set m_Pressed, so sliding into the window
    // afterwards drags nothing.
    if (pointer.pressedThisFrame && window && window->ScreenRect().Contains(pointer.position)) {
        m_Pressed = true;
        m_Dragging = false;
        m_PressPixels = pointer.position;
        m_PressPosition = Position();
        m_Velocity = 0.0f;
    }
    if (m_Pressed && pointer.held) return FollowFinger(pointer.position);
    // The release clears the flags but keeps the speed, so the fling starts in this same frame.
    if (m_Pressed) m_Pressed = m_Dragging = false;
    Fling(GetEngine().GetTime().DeltaTime());
}

// Past the threshold the finger holds the content, and the press clicks nothing.
void ScrollView::FollowFinger(Vec2 pixels) {
    const float moved = pixels.y - m_PressPixels.y;
    if (!m_Dragging && std::abs(moved) <= m_DragThreshold) return;
    // Tested before the flag is set, so the press is cancelled once per drag.
    if (!m_Dragging) GetEngine().GetUI().CancelPress();
    m_Dragging = true;
    const float pixelsPerUnit = PixelsPerUnit();
    if (!(pixelsPerUnit > 0.0f)) return;
    const float deltaTime = GetEngine().GetTime().DeltaTime();
    const float before = Position();
    // Measured from the press, not from the last frame: pressed at position 50 and moved up 60
    // pixels at 2 pixels a unit, the content stands at 80.
    m_Content->m_AnchoredPosition.y = std::clamp(m_PressPosition + moved / pixelsPerUnit, 0.0f, MaxPosition());
    // From rest, a steady 400 units a second measures as 200, then 300. The clamped position is
    // used, so pulling against an end lets the speed die away.
    if (deltaTime > 0.0f) m_Velocity += SpeedSmoothing * ((Position() - before) / deltaTime - m_Velocity);
}

void ScrollView::Fling(float deltaTime) {
    if (m_Velocity == 0.0f || !(deltaTime > 0.0f)) return;
    const float next = Position() + m_Velocity * deltaTime;
    const float limit = MaxPosition();
    m_Content->m_AnchoredPosition.y = std::clamp(next, 0.0f, limit);
    // Raising the rate to the frame time makes the decay independent of the frame rate: two
    // half-second steps slow it as much as one full second.
    m_Velocity *= Math::Pow(std::clamp(m_DecelerationRate, 0.0f, 1.0f), deltaTime);
    if (next <= 0.0f || next >= limit || std::abs(m_Velocity) < StoppedSpeed) m_Velocity = 0.0f;
}

// Forgets the press, so a view hidden in mid-drag does not go on with it when shown again.
void ScrollView::OnDisable() {
    m_Pressed = m_Dragging = false;
    m_Velocity = 0.0f;
}

}  // namespace Platform
