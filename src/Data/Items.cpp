/*
 * Fills the catalogue lists from authored data and looks items up by index. The three public
 * lookups share one template, which returns the item for a valid index and otherwise falls back to
 * the first.
 */
#include "Data/Items.h"

#include <string>

#include "Data/Ball.h"
#include "Data/Outfit.h"
#include "Data/PlayerSkin.h"
#include "Platform/Content/Authored.h"
#include "Platform/Core/Engine.h"

namespace Dunro::Brindle::Data {

void Items::Read(Platform::Authored& a) {
    a("m_PlayerSkins", m_PlayerSkins);
    a("m_Outfits", m_Outfits);
    a("m_balls", m_balls);
    a("m_PickupTemplate_Coin", m_PickupTemplate_Coin);
    a("m_ParticleTemplate_Inv", m_ParticleTemplate_Inv);
}

template <class T>
T* Items::ItemAt(const std::vector<T*>& list, int index, std::string_view kind) const {
    // The sign is tested before the cast, because -1 as std::size_t would be a huge number.
    if (index >= 0 && static_cast<std::size_t>(index) < list.size()) return list[static_cast<std::size_t>(index)];
    // Without an engine there is no log to write to; the fallback below still applies.
    if (GetEngine())
        GetEngine()->GetLog().ErrorOnce("Data", std::string(kind) + " index " + std::to_string(index) +
                                                    " is not in the catalogue of " + std::to_string(list.size()) +
                                                    "; using item 0");
    // front() needs a non-empty list, so callers must be ready for null.
    return list.empty() ? nullptr : list.front();
}

PlayerSkin* Items::SkinAt(int index) const { return ItemAt(m_PlayerSkins, index, "skin"); }
Outfit* Items::OutfitAt(int index) const { return ItemAt(m_Outfits, index, "outfit"); }
Ball* Items::BallAt(int index) const { return ItemAt(m_balls, index, "ball"); }

}  // namespace Dunro::Brindle::Data
