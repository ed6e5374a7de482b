#pragma once
// The ball shop: the balls, bought at the running ball price and chosen by
// leaving the shop with one highlighted.

#include "UI/ShopUI.h"

namespace Dunro::Brindle::UI {

class BallsUI : public ShopUI {
public:
    static constexpr const char* TypeName = "BallsUI";

    static void RegisterMethods(Platform::MethodTable<BallsUI>& methods);

    BallsUI();

    void Read(Platform::Authored& a) override;

    // The button of ball `num` calls this with its own index.
    void Btn_Ball(int num) { PickItem(num); }

protected:
    int CatalogueCount() const override;
    Platform::Texture* IconOf(int item) const override;
};

}  // namespace Dunro::Brindle::UI
