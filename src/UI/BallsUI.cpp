/*
 * Fits the common shop screen to balls: a constant description tells ShopUI which members of the
 * store to work on, and two overrides supply the number of balls and their icons from the item
 * catalogue.
 */
#include "UI/BallsUI.h"

#include "Data/Ball.h"
#include "Data/DataStorage.h"
#include "Data/Items.h"
#include "Platform/Content/Authored.h"

namespace Dunro::Brindle::UI {

namespace {

// Pointers to members, not values: they name fields of the store without needing a store yet.
const ShopUI::Kind BallShop{BallsUI::TypeName,
                            "Ball",
                            "m_BallButtons",
                            &Data::DataStorage::Unlocks_Balls,
                            &Data::DataStorage::Ball,
                            &Data::DataStorage::m_LastPrice_Ball,
                            1.0f};

}  // namespace

BallsUI::BallsUI() : ShopUI(BallShop) {}

void BallsUI::RegisterMethods(Platform::MethodTable<BallsUI>& methods) {
    methods.Add("Btn_Ball", &BallsUI::Btn_Ball);
    methods.Add("Btn_Unlock", &BallsUI::Btn_Unlock);
    methods.Add("Btn_Back", &BallsUI::Btn_Back);
}

void BallsUI::Read(Platform::Authored& a) { ReadShop(a, "m_BallButtons", "m_BallImages", "m_BallNumber"); }

// Without a catalogue the count is 0, which leaves no valid index for IconOf; that method reads
// m_Items unchecked.
int BallsUI::CatalogueCount() const { return m_Items ? static_cast<int>(m_Items->m_balls.size()) : 0; }

Platform::Texture* BallsUI::IconOf(int item) const {
    const Data::Ball* entry = m_Items->m_balls[static_cast<std::size_t>(item)];
    return entry ? entry->m_Icon : nullptr;
}

}  // namespace Dunro::Brindle::UI
