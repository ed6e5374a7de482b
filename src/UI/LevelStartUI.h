#pragma once
// The first screen of the game scene; here, the offer of the level's bonus power.

#include <vector>

#include "Platform/Core/Component.h"

namespace Platform {
class GameObject;
}

namespace Dunro::Brindle::UI {

class LevelStartUI : public Platform::Component {
public:
    static constexpr const char* TypeName = "LevelStartUI";

    void Read(Platform::Authored& a) override;

    // Shows only the button of the offered power (index 0..3).
    void SetPowerButton(int powerNumber);

    std::vector<Platform::GameObject*> m_PowerButtons;
};

}  // namespace Dunro::Brindle::UI
