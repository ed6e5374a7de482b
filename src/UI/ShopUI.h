#pragma once
// What the three shops share: one card per catalogue item (its background,
// picture and lock), the highlighted item, the buy button with the shop's
// running price, the coins and the back button. Every item not yet owned
// costs the running price, which rises by 100 with each purchase in that
// shop; buying does not choose an item: leaving with another owned item
// highlighted saves it as the choice and restarts the level with it.
// SkinsUI, TeamsUI and BallsUI say which catalogue, ownership, stored
// choice and price they work on.

#include <string_view>
#include <vector>

#include "Platform/Core/Component.h"

namespace Platform {
class GameObject;
class Image;
class ParticleEffect;
class Text;
class Texture;
}  // namespace Platform

namespace Dunro::Brindle::Data {
class DataStorage;
class Items;
}  // namespace Dunro::Brindle::Data

namespace Dunro::Brindle::UI {

class ShopUI : public Platform::Component {
public:
    // m_ButtonBacks: the background of a card, and of the highlighted one.
    static constexpr std::size_t BackNormal = 0;
    static constexpr std::size_t BackHighlighted = 1;
    static constexpr int PriceStep = 100;

    // What sets one shop of the family apart.
    struct Kind {
        std::string_view typeName;
        // The stored choice's name, and the per-item fields', as content names them.
        std::string_view choiceName;
        std::string_view buttonsField;
        std::vector<bool> Data::DataStorage::*unlocks;
        int Data::DataStorage::*choice;
        int Data::DataStorage::*price;
        // The outfit shop shows its highlighted card larger.
        float highlightScale;
    };

    void Select();
    void Btn_Unlock();
    void Btn_Back();

    Platform::Text* m_CoinAmount = nullptr;
    std::vector<Platform::Image*> m_LockImages;
    std::vector<Platform::Texture*> m_ButtonBacks;
    Platform::GameObject* m_BtnUnlock = nullptr;
    Platform::Text* m_TextPrice = nullptr;
    Platform::ParticleEffect* m_UnlockParticle = nullptr;
    Data::Items* m_Items = nullptr;
    Data::DataStorage* m_DataStorage = nullptr;

protected:
    explicit ShopUI(const Kind& kind) : m_Kind(&kind) {}

    // The authored fields in their order; `title` (the outfit shop's) between
    // the price and the unlock effect.
    void ReadShop(Platform::Authored& a, const char* buttons, const char* images, const char* number,
                  Platform::Text** title = nullptr);
    // Highlights item `num`: what each item button calls with its index.
    void PickItem(int num);

    virtual int CatalogueCount() const = 0;
    virtual Platform::Texture* IconOf(int item) const = 0;
    // The outfit shop writes the highlighted outfit's title.
    virtual void ShowTitle(bool /*owned*/) {}

    void OnStart() override;
    void OnUpdate() override;

    // Authored under each shop's own names (m_OutfitButtons, m_OutfitImages,
    // m_OutfitNumber in the outfit shop): element i belongs to item i. The
    // highlighted item, owned or not, lives only in the shop.
    std::vector<Platform::Image*> m_ItemButtons;
    std::vector<Platform::Image*> m_ItemImages;
    int m_ItemNumber = 0;

private:
    bool IsOwned(int item) const;
    void ShowOwnership(int item, bool owned);
    int ChoiceInCatalogue() const;
    bool Buy();
    void PlayUnlockEffect();
    // The cards that can be drawn: the catalogue's, as far as every per-item field reaches.
    int CardCount() const;
    Platform::Image* Card(const std::vector<Platform::Image*>& images, int item) const;

    const Kind* m_Kind;
    // Leaving with a new choice: the shop stays up under the transition.
    bool m_Restarting = false;
};

}  // namespace Dunro::Brindle::UI
