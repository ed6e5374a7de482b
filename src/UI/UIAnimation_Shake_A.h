#pragma once
// Rocks a screen element about the axis out of the screen: its local
// rotation becomes m_Radius x sin(m_Speed x t) degrees about z, with t the
// game clock. Set outright every frame from the clock alone, so elements with
// equal settings rock in step and one shown again picks up the clock's phase.

#include "Platform/Core/Component.h"

namespace Dunro::Brindle::UI {

class UIAnimation_Shake_A : public Platform::Component {
public:
    static constexpr const char* TypeName = "UIAnimation_Shake_A";

    void Read(Platform::Authored& a) override;

    // Degrees either way.
    float m_Radius = 10.0f;
    // Radians per second.
    float m_Speed = 10.0f;

protected:
    void OnUpdate() override;
};

}  // namespace Dunro::Brindle::UI
