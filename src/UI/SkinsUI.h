#pragma once
// The skin shop: the runner skins, bought at the running skin price and
// chosen by leaving the shop with one highlighted.

#include "UI/ShopUI.h"

namespace Dunro::Brindle::UI {

class SkinsUI : public ShopUI {
public:
    static constexpr const char* TypeName = "SkinsUI";

    static void RegisterMethods(Platform::MethodTable<SkinsUI>& methods);

    SkinsUI();

    void Read(Platform::Authored& a) override;

    // The button of skin `num` calls this with its own index.
    void Btn_Skin(int num) { PickItem(num); }

protected:
    int CatalogueCount() const override;
    Platform::Texture* IconOf(int item) const override;
};

}  // namespace Dunro::Brindle::UI
