#pragma once
// The outfit shop: the outfits of the runner's side, bought at the running
// outfit price and chosen by leaving the shop with one highlighted. The
// highlighted card shows larger, with the outfit's title under the cards.

#include <string_view>

#include "UI/ShopUI.h"

namespace Dunro::Brindle::UI {

class TeamsUI : public ShopUI {
public:
    static constexpr const char* TypeName = "TeamsUI";
    static constexpr float HighlightScale = 1.2f;
    // The title of an outfit not yet owned.
    static constexpr std::string_view LockedTitle = ". . .";

    static void RegisterMethods(Platform::MethodTable<TeamsUI>& methods);

    TeamsUI();

    void Read(Platform::Authored& a) override;

    // The button of outfit `num` calls this with its own index.
    void Btn_Outfit(int num) { PickItem(num); }

    Platform::Text* m_TeamTitle = nullptr;

protected:
    int CatalogueCount() const override;
    Platform::Texture* IconOf(int item) const override;
    void ShowTitle(bool owned) override;
};

}  // namespace Dunro::Brindle::UI
