#pragma once
// The game's own adverts: every skin, outfit and ball of the catalogue in
// turn, with its icon and its name, shown by the local advert provider.
// Installed by App/ as the game's advert service.

#include <vector>

#include "Platform/Services/LocalAdService.h"

namespace Platform {
class Engine;
}

namespace Dunro::Brindle::Data {
class Items;
}

namespace HouseAdverts {

// Where the catalogue lives in content.
inline constexpr const char* CatalogueAsset = "data/Items";

// Skins, outfits, balls, in catalogue order; names in the language in force.
std::vector<Platform::HouseAdvert> Of(const Dunro::Brindle::Data::Items& items, bool persian);

// The local provider with `settings`, showing the catalogue's items, as the engine's advert service.
void Install(Platform::Engine& engine, Platform::LocalAdSettings settings);

}  // namespace HouseAdverts
