#pragma once
// Marks where the runner starts in a level: only its position is used.

#include "Platform/Core/Component.h"

namespace Dunro::Brindle::Gameplay {

class PlayerStartPoint : public Platform::Component {
public:
    static constexpr const char* TypeName = "PlayerStartPoint";
};

}  // namespace Dunro::Brindle::Gameplay
