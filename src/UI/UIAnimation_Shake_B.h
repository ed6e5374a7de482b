#pragma once
// Pulses a screen element: its local scale becomes 1 + m_Radius x
// sin(m_Speed x t) on all three axes, with t the game clock.

#include "UI/UIAnimation.h"

namespace Dunro::Brindle::UI {

class UIAnimation_Shake_B : public UIShake {
public:
    static constexpr const char* TypeName = "UIAnimation_Shake_B";

    // A share of the normal size either way; m_Speed in radians per second.
    UIAnimation_Shake_B() : UIShake(0.1f) {}

protected:
    void Shake(Platform::Transform& element, double wave) override;
};

}  // namespace Dunro::Brindle::UI
