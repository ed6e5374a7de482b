#pragma once
// Marks the aim point of a level: the runner aims through its plane and the
// camera looks at it near the finish. Only its position is used.

#include "Platform/Core/Component.h"

namespace Dunro::Brindle::Gameplay {

class ShootTarget : public Platform::Component {
public:
    static constexpr const char* TypeName = "ShootTarget";
};

}  // namespace Dunro::Brindle::Gameplay
