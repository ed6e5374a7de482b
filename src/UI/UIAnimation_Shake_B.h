#pragma once
// Pulses a screen element: its local scale becomes 1 + m_Radius x
// sin(m_Speed x t) on all three axes, with t the game clock. Set outright
// every frame from the clock alone, so elements with equal settings pulse in
// step and one shown again picks up the clock's phase.

#include "Platform/Core/Component.h"

namespace Dunro::Brindle::UI {

class UIAnimation_Shake_B : public Platform::Component {
public:
    static constexpr const char* TypeName = "UIAnimation_Shake_B";

    void Read(Platform::Authored& a) override;

    // A share of the normal size either way.
    float m_Radius = 0.1f;
    // Radians per second.
    float m_Speed = 10.0f;

protected:
    void OnUpdate() override;
};

}  // namespace Dunro::Brindle::UI
