/*
 * Sets up the shared shop for skins by supplying the storage fields, the authored names, the
 * catalogue size and the icons. Buying, highlighting and leaving run in ShopUI.
 */
#include "UI/SkinsUI.h"

#include "Data/DataStorage.h"
#include "Data/Items.h"
#include "Data/PlayerSkin.h"
#include "Platform/Content/Authored.h"

namespace Dunro::Brindle::UI {

namespace {

// ShopUI keeps a pointer to this, so it must outlive every shop. Choice and price have the same
// pointer type; swapping them would still compile.
const ShopUI::Kind SkinShop{SkinsUI::TypeName,
                            "Skin",
                            "m_SkinButtons",
                            &Data::DataStorage::Unlocks_Skins,
                            &Data::DataStorage::Skin,
                            &Data::DataStorage::m_LastPrice_Skin,
                            1.0f};

}  // namespace

SkinsUI::SkinsUI() : ShopUI(SkinShop) {}

void SkinsUI::RegisterMethods(Platform::MethodTable<SkinsUI>& methods) {
    methods.Add("Btn_Skin", &SkinsUI::Btn_Skin);
    methods.Add("Btn_Unlock", &SkinsUI::Btn_Unlock);
    methods.Add("Btn_Back", &SkinsUI::Btn_Back);
}

void SkinsUI::Read(Platform::Authored& a) { ReadShop(a, "m_SkinButtons", "m_SkinImages", "m_SkinNumber"); }

// A missing catalogue counts as empty, which keeps OnStart from asking IconOf for anything.
int SkinsUI::CatalogueCount() const { return m_Items ? static_cast<int>(m_Items->m_PlayerSkins.size()) : 0; }

Platform::Texture* SkinsUI::IconOf(int item) const {
    const Data::PlayerSkin* entry = m_Items->m_PlayerSkins[static_cast<std::size_t>(item)];
    return entry ? entry->m_Icon : nullptr;
}

}  // namespace Dunro::Brindle::UI
