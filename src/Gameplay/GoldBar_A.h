#pragma once
// A gold bar: one more held, but never more than three.

#include "Gameplay/PickupBase.h"

namespace Dunro::Brindle::Gameplay {

class GoldBar_A : public PickupBase {
public:
    static constexpr const char* TypeName = "GoldBar_A";

    static constexpr int MostGoldBars = 3;

    void PickupResult() override;
};

}  // namespace Dunro::Brindle::Gameplay
