#pragma once
// A window onto content taller than itself. What lies outside the window's
// rectangle is neither drawn nor touched. A finger that goes down in the
// window and moves further than `m_DragThreshold` pixels up or down drags
// the content with it (and the press no longer clicks the button it began
// on); let go, the content keeps the finger's speed, which falls to
// `m_DecelerationRate` of itself each second, and stops dead at either end.
//
// The content (`m_Content`) hangs from the window's top: its anchored
// height is the scroll position, 0 with its top showing, up to its height
// less the window's with its bottom showing.

#include "Platform/Core/Component.h"
#include "Platform/Math/Math.h"

namespace Platform {

class RectTransform;

class ScrollView : public Component {
public:
    static constexpr const char* TypeName = "ScrollView";

    // A copy keeps the authored values, never a drag or a fling in progress.
    ScrollView() = default;
    ScrollView(const ScrollView& other)
        : Component(other),
          m_Content(other.m_Content),
          m_DecelerationRate(other.m_DecelerationRate),
          m_DragThreshold(other.m_DragThreshold) {}
    ScrollView& operator=(const ScrollView&) = delete;

    void Read(Authored& a) override;

    // Canvas units the content is scrolled up by, and the most it can be.
    float Position() const;
    float MaxPosition() const;
    // Puts the content there (clamped to the ends) and stops a fling.
    void ScrollTo(float position);
    float Velocity() const { return m_Velocity; }
    bool Dragging() const { return m_Dragging; }

    RectTransform* m_Content = nullptr;
    float m_DecelerationRate = 0.135f;
    float m_DragThreshold = 20.0f;

protected:
    void OnUpdate() override;
    void OnDisable() override;

private:
    void FollowFinger(Vec2 pixels);
    void Fling(float deltaTime);
    float PixelsPerUnit() const;

    bool m_Pressed = false;
    bool m_Dragging = false;
    Vec2 m_PressPixels{0.0f};
    float m_PressPosition = 0.0f;
    float m_Velocity = 0.0f;
};

}  // namespace Platform
