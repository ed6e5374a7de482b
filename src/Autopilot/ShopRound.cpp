/*
 * Decides, one tap at a time, how a visit to a shop goes: pick a locked item, read its price, buy
 * it, leave. NextCard names the card to tap; Entered must come before Decide has anything to say,
 * and Left ends the visit and moves the round on. m_Step carries the visit from one Decide call to
 * the next, and a purchase waits in m_Bought until TakePurchase hands it out and empties it.
 */
#include "Autopilot/ShopRound.h"

#include <utility>

#include "Autopilot/ScreenView.h"
#include "Autopilot/ShownNames.h"

namespace Brindle {

namespace {
// "Item_3": short enough to stay inside the string, so looking costs no allocation.
std::string ItemName(int item) { return std::string(ShownNames::ShopItemPrefix) + std::to_string(item); }
}  // namespace

std::string Purchase::Line() const {
    return "bought " + std::string(noun) + " " + std::to_string(item) + " for " + std::to_string(price) + " coins";
}

std::optional<std::string_view> ShopRound::NextCard() const {
    if (m_NextShop >= ShownNames::Shops.size()) return std::nullopt;
    return ShownNames::Shops[m_NextShop].card;
}

// The index must be below the size of Shops, since Screen and Decide use it unchecked. The step
// has to be reset because the visit before usually ended in Leaving.
void ShopRound::Entered(std::size_t shop) {
    m_Shop = shop;
    m_Step = Step::Pick;
}

void ShopRound::Left() {
    // The round only moves forward: after leaving shop 1 the next is 2, and leaving shop 0 later
    // does not bring it back to 1. Without an entered shop nothing changes.
    if (m_Shop && *m_Shop >= m_NextShop) m_NextShop = *m_Shop + 1;
    m_Shop.reset();
}

std::optional<Purchase> ShopRound::TakePurchase() { return std::exchange(m_Bought, std::nullopt); }

std::string_view ShopRound::Screen() const { return ShownNames::Shops[m_Shop.value_or(0)].screen; }

// Each step looks at what the last tap did; a tap that did nothing is made again.
std::optional<ShopRound::Tap> ShopRound::Decide(const ScreenView& screens) {
    if (!m_Shop) return std::nullopt;
    const std::string_view shop = Screen();
    // These are separate ifs on purpose of flow: a step that changes m_Step without returning goes
    // on in the same call, so a shop with nothing locked gets its back button tapped at once.
    if (m_Step == Step::Pick) {
        const std::optional<int> locked = FirstLocked(screens);
        if (!locked) {
            m_Step = Step::Leaving;
        } else if (const std::optional<Platform::Vec2> card = screens.TapPoint(shop, ItemName(*locked))) {
            m_Item = *locked;
            m_Step = Step::Price;
            return Tap{*card};
        } else {
            return std::nullopt;
        }
    }
    if (m_Step == Step::Buying) {
        if (!screens.Shown(shop, {ItemName(m_Item), ShownNames::ShopItemLock})) {
            m_Bought = Purchase{ShownNames::Shops[*m_Shop].noun, m_Item, m_Price};
            m_Step = Step::Leaving;
        } else {
            // The lock is still there, so the purchase has not gone through; the price is read and
            // the button tapped again in this same call.
            m_Step = Step::Price;
        }
    }
    if (m_Step == Step::Price) {
        const std::optional<Platform::Vec2> buy = screens.TapPoint(shop, ShownNames::ShopBuy);
        if (!buy) {
            // Without a buy button to tap, the next call picks the card afresh.
            m_Step = Step::Pick;
            return std::nullopt;
        }
        const std::optional<int> coins = screens.NumberOn(shop, {ShownNames::ShopCoins});
        const std::optional<int> price = screens.NumberOn(shop, {ShownNames::ShopBuy, ShownNames::ShopPrice});
        // Coins equal to the price are enough: 1000 buys at 1000, 999 leaves. A number that cannot
        // be read also means leaving.
        if (coins && price && *coins >= *price) {
            m_Price = *price;
            m_Step = Step::Buying;
            return Tap{*buy};
        }
        m_Step = Step::Leaving;
    }
    // The step stays Leaving, so each further call asks for the back button again until Left is
    // called.
    if (const std::optional<Platform::Vec2> back = screens.TapPoint(shop, ShownNames::ShopBack))
        return Tap{*back, true};
    return std::nullopt;
}

// The lowest-numbered card that shows its lock.
std::optional<int> ShopRound::FirstLocked(const ScreenView& screens) const {
    const std::string_view shop = Screen();
    // Counting stops at the first number whose card is not shown, so cards must run from 0 without
    // a gap: with Item_2 hidden, Item_3 is never reached.
    for (int item = 0; screens.Shown(shop, {ItemName(item)}); ++item)
        if (screens.Shown(shop, {ItemName(item), ShownNames::ShopItemLock})) return item;
    return std::nullopt;
}

}  // namespace Brindle
