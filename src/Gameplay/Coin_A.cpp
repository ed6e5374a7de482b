#include "Gameplay/Coin_A.h"

#include "Data/DataStorage.h"
#include "Gameplay/GameControl.h"
#include "Gameplay/MissingField.h"
#include "Platform/Math/SaturatingAdd.h"

namespace Dunro::Brindle::Gameplay {

// The power is read on arrival, not when the coin was collected.
void Coin_A::PickupResult() {
    if (!m_DataStorage) return ReportMissingField(*this, "m_DataStorage", "its coins are not counted");
    const GameControl* flow = GameControl::Current();
    const int value = flow && flow->m_Power_DoubleCoin ? DoubleValue : Value;
    m_DataStorage->LevelCoin = Platform::Math::SaturatingAdd(m_DataStorage->LevelCoin, value);
}

}  // namespace Dunro::Brindle::Gameplay
