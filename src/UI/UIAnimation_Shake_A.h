#pragma once
// Rocks a screen element about the axis out of the screen: its local
// rotation becomes m_Radius x sin(m_Speed x t) degrees about z, with t the
// game clock.

#include "UI/UIAnimation.h"

namespace Dunro::Brindle::UI {

class UIAnimation_Shake_A : public UIShake {
public:
    static constexpr const char* TypeName = "UIAnimation_Shake_A";

    // Degrees either way; m_Speed in radians per second.
    UIAnimation_Shake_A() : UIShake(10.0f) {}

protected:
    void Shake(Platform::Transform& element, double wave) override;
};

}  // namespace Dunro::Brindle::UI
