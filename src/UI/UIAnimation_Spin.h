#pragma once
// Turns a screen element about the axis out of the screen: its local
// rotation becomes m_Speed x t degrees about z, with t the game clock (a
// negative speed turns it clockwise). Set outright every frame from the
// clock alone, so elements with equal settings turn in step.

#include "Platform/Core/Component.h"

namespace Dunro::Brindle::UI {

class UIAnimation_Spin : public Platform::Component {
public:
    static constexpr const char* TypeName = "UIAnimation_Spin";

    void Read(Platform::Authored& a) override;

    // Degrees per second.
    float m_Speed = 10.0f;

protected:
    void OnUpdate() override;
};

}  // namespace Dunro::Brindle::UI
