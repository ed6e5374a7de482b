#pragma once
// Sits on the root object of each level and names its theme.

#include "Gameplay/LevelThemes.h"
#include "Platform/Core/Component.h"

namespace Dunro::Brindle::Gameplay {

class Level : public Platform::Component {
public:
    static constexpr const char* TypeName = "Level";

    void Read(Platform::Authored& a) override;

    LevelThemes m_LevelTheme = LevelThemes::Field;
};

}  // namespace Dunro::Brindle::Gameplay
