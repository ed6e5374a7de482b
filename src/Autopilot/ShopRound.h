#pragma once
// The shops before an attempt, as a player who spends his coins goes round
// them: from the pre-level screen he opens each shop in turn by its card;
// in a shop he picks the first item still under a lock, reads the price on
// the buy button that comes up, and when the coins shown cover it he buys
// the item and sees its lock go; then he leaves by the back button, with
// the bought item chosen (the level restarts with it) or, when he could
// not pay, with nothing changed. One round an attempt.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "Platform/Math/Math.h"

namespace Brindle {

class ScreenView;

struct Purchase {
    std::string_view noun;
    int item = 0;
    int price = 0;
    // "bought outfit 3 for 1000 coins"
    std::string Line() const;
};

class ShopRound {
public:
    // A tap the round asks for. The back button's leave may restart the
    // level, which takes longer than a glance before it is tapped again.
    struct Tap {
        Platform::Vec2 at{0.0f};
        bool leaving = false;
    };

    void NewAttempt() { m_NextShop = 0; }
    // The card that opens the next shop of this round, or none when all have been seen.
    std::optional<std::string_view> NextCard() const;

    void Entered(std::size_t shop);
    void Left();
    // In the shop just entered: the next tap, or none to look again in the next frame.
    std::optional<Tap> Decide(const ScreenView& screens);
    // The item just bought, once.
    std::optional<Purchase> TakePurchase();

private:
    enum class Step { Pick, Price, Buying, Leaving };

    std::optional<int> FirstLocked(const ScreenView& screens) const;
    std::string_view Screen() const;

    std::size_t m_NextShop = 0;
    std::optional<std::size_t> m_Shop;
    Step m_Step = Step::Pick;
    int m_Item = 0;
    int m_Price = 0;
    std::optional<Purchase> m_Bought;
};

}  // namespace Brindle
