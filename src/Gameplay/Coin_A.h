#pragma once
// A coin: 10 coins of the running level, 20 while the double-coin power is on when it arrives.

#include "Gameplay/PickupBase.h"

namespace Dunro::Brindle::Gameplay {

class Coin_A : public PickupBase {
public:
    static constexpr const char* TypeName = "Coin_A";

    static constexpr int Value = 10;
    static constexpr int DoubleValue = 20;

    void PickupResult() override;
};

}  // namespace Dunro::Brindle::Gameplay
