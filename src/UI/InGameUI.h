#pragma once
// The display shown while a level is played; here, the shoot hint at the end
// of the track.

#include "Platform/Core/Component.h"

namespace Platform {
class GameObject;
}

namespace Dunro::Brindle::UI {

class InGameUI : public Platform::Component {
public:
    static constexpr const char* TypeName = "InGameUI";

    void Read(Platform::Authored& a) override;

    void ShowShootHint();
    void HideShootHint();

    Platform::GameObject* m_ShootHint = nullptr;
};

}  // namespace Dunro::Brindle::UI
