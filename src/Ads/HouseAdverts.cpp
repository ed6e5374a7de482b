/*
 * Turns the item catalogue into adverts and hands them to the engine inside a local advert
 * service. Install looks up the language and the catalogue, Of builds the list, and AddNamed fills
 * in the items that have a title in two languages.
 */
#include "Ads/HouseAdverts.h"

#include <memory>
#include <string>

#include "Data/Ball.h"
#include "Data/Items.h"
#include "Data/Outfit.h"
#include "Data/PlayerSkin.h"
#include "Platform/Core/Engine.h"
#include "Platform/UI/TextShaper.h"

namespace HouseAdverts {

namespace {

// Balls have a single m_Title, so they don't fit this template and Of adds them itself.
template <class Item>
void AddNamed(std::vector<Platform::HouseAdvert>& adverts, const std::vector<Item*>& items, bool persian) {
    for (const Item* item : items)
        if (item)
            adverts.push_back(
                {item->m_Icon, persian ? Platform::ShapeForDisplay(item->m_TitleFarsi) : item->m_TitleEnglish});
}

}  // namespace

std::vector<Platform::HouseAdvert> Of(const Dunro::Brindle::Data::Items& items, bool persian) {
    std::vector<Platform::HouseAdvert> adverts;
    AddNamed(adverts, items.m_PlayerSkins, persian);
    AddNamed(adverts, items.m_Outfits, persian);
    for (const Dunro::Brindle::Data::Ball* ball : items.m_balls)
        if (ball) adverts.push_back({ball->m_Icon, ball->m_Title});
    return adverts;
}

void Install(Platform::Engine& engine, Platform::LocalAdSettings settings) {
    auto ads = std::make_unique<Platform::LocalAdService>(engine, settings);
    const bool persian = engine.Localization().CurrentLanguage() == Platform::LanguageCode::FA;
    // Content without a catalogue (a test's) shows plain adverts; its scenes say what is missing.
    std::string failure;
    // The cast gives null both for a missing asset and for one of another type; either way the
    // service is installed without house adverts.
    if (const auto* items =
            dynamic_cast<const Dunro::Brindle::Data::Items*>(engine.Content().GetAssetQuietly(CatalogueAsset, failure)))
        ads->SetHouseAdverts(Of(*items, persian));
    engine.SetAdService(std::move(ads));
}

}  // namespace HouseAdverts
