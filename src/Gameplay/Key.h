#pragma once
// A key: it flies and shows its effect, and counts nothing.

#include "Gameplay/PickupBase.h"

namespace Dunro::Brindle::Gameplay {

class Key : public PickupBase {
public:
    static constexpr const char* TypeName = "Key";
};

}  // namespace Dunro::Brindle::Gameplay
