#pragma once
// What the menu animations share. Each frame an animation sets its screen
// element's local pose outright from the game clock alone, never stepping it
// from the last frame's, so elements with equal settings move in step and
// one shown again picks up the clock's phase. The shakes follow a sine of
// the clock, m_Radius either way.

#include "Platform/Core/Component.h"

namespace Platform {
class Transform;
}

namespace Dunro::Brindle::UI {

class UIAnimation : public Platform::Component {
public:
    void Read(Platform::Authored& a) override;

    // Radians per second for a shake, degrees per second for a spin.
    float m_Speed = 10.0f;

protected:
    void OnUpdate() final;
    // The element's pose at the game clock `t`, in seconds.
    virtual void Pose(Platform::Transform& element, double t) = 0;
};

class UIShake : public UIAnimation {
public:
    void Read(Platform::Authored& a) override;

    float m_Radius;

protected:
    explicit UIShake(float radius) : m_Radius(radius) {}
    void Pose(Platform::Transform& element, double t) final;
    // The pose for the wave's value now, m_Radius x sin(m_Speed x t).
    virtual void Shake(Platform::Transform& element, double wave) = 0;
};

}  // namespace Dunro::Brindle::UI
