#include "Gameplay/GoldBar_A.h"

#include "Data/DataStorage.h"
#include "Gameplay/MissingField.h"
#include "Platform/Math/SaturatingAdd.h"

namespace Dunro::Brindle::Gameplay {

// A bar that finds three already held still flew and sparkled; it adds nothing.
void GoldBar_A::PickupResult() {
    if (!m_DataStorage) return ReportMissingField(*this, "m_DataStorage", "its gold bar is not counted");
    if (m_DataStorage->GoldBar < MostGoldBars)
        m_DataStorage->GoldBar = Platform::Math::SaturatingAdd(m_DataStorage->GoldBar, 1);
}

}  // namespace Dunro::Brindle::Gameplay
