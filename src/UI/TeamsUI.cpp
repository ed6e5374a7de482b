/*
 * Sets up the shared shop for outfits and adds a title line to it. ShopUI calls ShowTitle at the
 * end of each Select, so the title follows the highlight and changes as soon as an outfit is
 * bought.
 */
#include "UI/TeamsUI.h"

#include "Data/DataStorage.h"
#include "Data/Items.h"
#include "Data/Outfit.h"
#include "Platform/Content/Authored.h"
#include "Platform/Core/Engine.h"
#include "Platform/UI/TextShaper.h"
#include "UI/ScreenText.h"

namespace Dunro::Brindle::UI {

namespace {

const ShopUI::Kind OutfitShop{TeamsUI::TypeName,          "Outfit",
                              "m_OutfitButtons",          &Data::DataStorage::Unlocks_Outfits,
                              &Data::DataStorage::Outfit, &Data::DataStorage::m_LastPrice_Outfit,
                              TeamsUI::HighlightScale};

}  // namespace

TeamsUI::TeamsUI() : ShopUI(OutfitShop) {}

void TeamsUI::RegisterMethods(Platform::MethodTable<TeamsUI>& methods) {
    methods.Add("Btn_Outfit", &TeamsUI::Btn_Outfit);
    methods.Add("Btn_Unlock", &TeamsUI::Btn_Unlock);
    methods.Add("Btn_Back", &TeamsUI::Btn_Back);
}

void TeamsUI::Read(Platform::Authored& a) {
    // Passing the title's address makes ReadShop read that field too; the skin shop leaves it out.
    ReadShop(a, "m_OutfitButtons", "m_OutfitImages", "m_OutfitNumber", &m_TeamTitle);
}

int TeamsUI::CatalogueCount() const { return m_Items ? static_cast<int>(m_Items->m_Outfits.size()) : 0; }

// Indexes without a check, so `item` must be below CatalogueCount; an empty catalogue entry gives
// no icon.
Platform::Texture* TeamsUI::IconOf(int item) const {
    const Data::Outfit* entry = m_Items->m_Outfits[static_cast<std::size_t>(item)];
    return entry ? entry->m_Icon : nullptr;
}

// The title of an owned outfit in the current language; ". . ." for one not yet owned.
void TeamsUI::ShowTitle(bool owned) {
    if (!owned) return SetText(m_TeamTitle, LockedTitle);
    // Item 0 counts as owned even with no catalogue, so this can be reached without an outfit; the
    // title is then cleared.
    const Data::Outfit* outfit = m_Items ? m_Items->OutfitAt(m_ItemNumber) : nullptr;
    if (!outfit) return SetText(m_TeamTitle, "");
    const bool persian = GetEngine().Localization().CurrentLanguage() == Platform::LanguageCode::FA;
    // The catalogue writes Persian naturally; shaped here, when the title changes, as the tables are at load.
    SetText(m_TeamTitle, persian ? Platform::ShapeForDisplay(outfit->m_TitleFarsi) : outfit->m_TitleEnglish);
}

}  // namespace Dunro::Brindle::UI
