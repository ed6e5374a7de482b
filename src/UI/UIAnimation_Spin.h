#pragma once
// Turns a screen element about the axis out of the screen: its local
// rotation becomes m_Speed x t degrees about z, with t the game clock (a
// negative speed turns it clockwise; m_Speed in degrees per second).

#include "UI/UIAnimation.h"

namespace Dunro::Brindle::UI {

class UIAnimation_Spin : public UIAnimation {
public:
    static constexpr const char* TypeName = "UIAnimation_Spin";

protected:
    void Pose(Platform::Transform& element, double t) override;
};

}  // namespace Dunro::Brindle::UI
