// The three shops in the real game scene, played through taps on their
// drawn buttons: what fresh progress shows, buying at the running price,
// leaving with a new choice (saved, the level restarts) or without one (back
// to the pre-level screen, nothing saved), the outfit titles, the unlock
// effect, the back key and a stored choice the catalogue lacks.

#include <vector>

#include "Data/Ball.h"
#include "Data/Items.h"
#include "Data/Outfit.h"
#include "Data/PlayerSkin.h"
#include "Platform/Animation/Animator.h"
#include "Platform/Render/ParticleEffect.h"
#include "Platform/Render/Texture.h"
#include "Platform/UI/RectPlacement.h"
#include "UI/ShopUI.h"
#include "UI/TeamsUI.h"
#include "game/UI/ScreenFixture.h"

namespace ScreenTest {
namespace {

using Dunro::Brindle::UI::ShopUI;
using Dunro::Brindle::UI::TeamsUI;

// Every shop is opened from a button on this screen, so it must be showing before Open is called,
// and it is hidden while a shop is up.
constexpr const char* PreLevel = "UI/LevelStartUI";

// One row per shop, so the same test body runs against each. The progress fields are pointers to
// members, not addresses: Store().*c.choice looks the storage up anew at each use, so a row still
// works after the scene has been loaded again.
struct ShopCase {
    const char* name;
    const char* openButton;
    const char* root;
    // Cards are numbered from 0, so count - 1 is the last card and count itself is the first
    // number the catalogue lacks.
    int count;
    // Indexed by item number, true once the item is owned.
    std::vector<bool> DataStorage::*unlocks;
    int DataStorage::*choice;
    int DataStorage::*price;
    const char* choiceKey;
    // Only a prefix: the item number is appended, so item 3 of the skins is stored under
    // "Unlocks_Skins3".
    const char* unlockKey;
    // The scale of the highlighted card; the other cards stay at 1.0. A shop with 1.0 here must
    // not enlarge its highlighted card at all.
    float highlightScale;
};

// OutfitTitleTest takes the outfits as Shops[1], so a row added or moved before them breaks it.
const ShopCase Shops[] = {
    {"Skins", "Btn_Skins", "UI/SkinUI", 8, &DataStorage::Unlocks_Skins, &DataStorage::Skin,
     &DataStorage::m_LastPrice_Skin, "Skin", "Unlocks_Skins", 1.0f},
    {"Outfits", "Btn_Outfits", "UI/TeamUI", 11, &DataStorage::Unlocks_Outfits, &DataStorage::Outfit,
     &DataStorage::m_LastPrice_Outfit, "Outfit", "Unlocks_Outfits", 1.2f},
    {"Balls", "Btn_Balls", "UI/BallUI", 12, &DataStorage::Unlocks_Balls, &DataStorage::Ball,
     &DataStorage::m_LastPrice_Ball, "Ball", "Unlocks_Balls", 1.0f},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ShopCase. Without it a failing test would print the row as raw bytes.
void PrintTo(const ShopCase& c, std::ostream* os) { *os << c.name; }

// Holds no test parameter itself, so suites with different parameter types can share these
// helpers.
class ShopFixture : public ScreenFixture {
protected:
    std::string In(const ShopCase& c, const std::string& rest) { return std::string(c.root) + "/" + rest; }
    std::string Item(const ShopCase& c, int i) { return In(c, "Cards/Item_" + std::to_string(i)); }
    ShopUI& Shop(const ShopCase& c) { return Get<ShopUI>(c.root); }

    // The ASSERT macros return from this helper only; the test that called it runs on, with the
    // failure recorded.
    void Open(const ShopCase& c) {
        ASSERT_TRUE(Tap(std::string(PreLevel) + "/" + c.openButton)) << c.name;
        ASSERT_TRUE(Shown(c.root)) << c.name;
        ASSERT_FALSE(Shown(PreLevel));
    }
    // Compares sprite pointers, so a card counts as highlighted only when it holds the shop's own
    // highlighted background.
    bool Highlighted(const ShopCase& c, int i) {
        return Get<Image>(Item(c, i)).m_Sprite == Shop(c).m_ButtonBacks[ShopUI::BackHighlighted];
    }
    // Locked and Owned each check both the lock and the picture. A card showing both, or neither,
    // is neither locked nor owned, so one is not simply the negation of the other.
    bool Locked(const ShopCase& c, int i) { return Shown(Item(c, i) + "/Lock") && !Shown(Item(c, i) + "/Picture"); }
    bool Owned(const ShopCase& c, int i) { return !Shown(Item(c, i) + "/Lock") && Shown(Item(c, i) + "/Picture"); }
    // The price on the buy button, or "" while it is hidden.
    std::string BuyButton(const ShopCase& c) {
        return Shown(In(c, "BtnUnlock")) ? TextOf(In(c, "BtnUnlock/Label")) : std::string();
    }
    // Item i highlighted and bought.
    void Buy(const ShopCase& c, int i) {
        // The pick comes first because the buy button applies to the highlighted item. Tap is
        // false for a hidden button, so buying an item that offers no buy button fails at the
        // second line.
        ASSERT_TRUE(Tap(Item(c, i)));
        ASSERT_TRUE(Tap(In(c, "BtnUnlock")));
    }
};

class ShopTest : public ShopFixture, public ::testing::WithParamInterface<ShopCase> {};

TEST_P(ShopTest, FreshProgressShowsItemZeroOwnedAndHighlightedTheRestLockedAtOneThousand) {
    const ShopCase& c = GetParam();
    StartGame();
    Open(c);
    EXPECT_TRUE(Owned(c, 0));
    EXPECT_TRUE(Highlighted(c, 0));
    EXPECT_EQ(BuyButton(c), "") << "item 0 is owned";
    for (int i = 1; i < c.count; ++i) {
        EXPECT_TRUE(Locked(c, i)) << i;
        EXPECT_FALSE(Highlighted(c, i)) << i;
    }
    EXPECT_EQ(TextOf(In(c, "TitleBar/CoinPanel/CoinAmount")), "0");

    // The first and the last locked card, for the skins 1 and 7. On the second round the highlight
    // has to move off card 1, which the scale check over all the cards confirms.
    for (int i : {1, c.count - 1}) {
        const std::size_t clicks = Played("Click");
        ASSERT_TRUE(Tap(Item(c, i))) << i;
        EXPECT_EQ(Played("Click"), clicks + 1);
        EXPECT_TRUE(Highlighted(c, i)) << i;
        EXPECT_FALSE(Highlighted(c, 0));
        EXPECT_EQ(BuyButton(c), "1000") << i;
        for (int other = 0; other < c.count; ++other)
            EXPECT_EQ(Find(Item(c, other)).GetTransform().LocalScale().x, other == i ? c.highlightScale : 1.0f)
                << other;
    }
    // Every card holds its own item's icon, shown once it is owned.
    const auto& items = *Shop(c).m_Items;
    // The locked cards are checked too: the icon is already set on their hidden picture, and Get
    // also reaches objects that are not shown.
    for (int i = 0; i < c.count; ++i) {
        // The root is turned into a std::string so that the text is compared and not the address
        // of the literal.
        const Texture* icon = c.root == std::string("UI/SkinUI")   ? items.m_PlayerSkins[i]->m_Icon
                              : c.root == std::string("UI/TeamUI") ? items.m_Outfits[i]->m_Icon
                                                                   : items.m_balls[i]->m_Icon;
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(Get<Image>(Item(c, i) + "/Picture").m_Sprite, icon) << i;
    }
}

// The coins held before the tap on buy, and whether the purchase must go through.
struct PurchaseCase {
    const char* name;
    int coins;
    bool bought;
};

class PurchaseTest : public ShopFixture, public ::testing::WithParamInterface<std::tuple<ShopCase, PurchaseCase>> {};

// Only this shop's price rises; the choice stays what it was.
TEST_P(PurchaseTest, ExactlyThePriceBuysAndLeavesNothingOneCoinShortChangesNothing) {
    const auto& [c, p] = GetParam();
    StartGame();
    Store().Coin = p.coins;
    Open(c);
    // Counted after Open, so the tap that opened the shop is not among the two clicks expected
    // below.
    const std::size_t clicks = Played("Click");
    Buy(c, 3);
    EXPECT_EQ(Played("Click"), clicks + 2) << "the pick and the buy, bought or not";
    Frames();
    EXPECT_EQ(Store().Coin, p.bought ? 0 : p.coins);
    EXPECT_EQ(TextOf(In(c, "TitleBar/CoinPanel/CoinAmount")), std::to_string(Store().Coin));
    // The brackets are needed: [] binds tighter than .*, so without them the index would apply to
    // the member pointer.
    EXPECT_EQ((Store().*c.unlocks)[3], p.bought);
    EXPECT_EQ(Owned(c, 3), p.bought);
    EXPECT_EQ(BuyButton(c), p.bought ? "" : "1000");
    EXPECT_TRUE(Highlighted(c, 3));
    EXPECT_EQ(Store().*c.choice, 0) << "buying does not choose";
    // A purchase adds 100 to the price of its own shop, 1000 to 1100. Comparing the roots as
    // pointers works because c is a copy of a row in this table and keeps the row's pointers.
    for (const ShopCase& shop : Shops)
        EXPECT_EQ(Store().*shop.price, p.bought && shop.root == c.root ? 1100 : 1000) << shop.name;
    // Saved at once: the store on disk says the same.
    EXPECT_EQ(engine.Preferences().GetInt("Coin", -1), p.bought ? 0 : -1);
    // The coin default of -1 above tells a key never written from a stored 0: one coin short, even
    // the 999 coins held in memory must not reach the store.
    EXPECT_EQ(engine.Preferences().GetInt(std::string(c.unlockKey) + "3", 0), p.bought ? 1 : 0);
    EXPECT_FALSE(engine.Preferences().HasUnflushedChanges());
}

INSTANTIATE_TEST_SUITE_P(UI, PurchaseTest,
                         ::testing::Combine(::testing::ValuesIn(Shops),
                                            ::testing::Values(PurchaseCase{"ExactPrice", 1000, true},
                                                              PurchaseCase{"OneCoinShort", 999, false})),
                         [](const auto& info) {
                             // Joins both names, giving for instance "SkinsExactPrice"; three
                             // shops by two purses make six tests.
                             return std::string(std::get<0>(info.param).name) + std::get<1>(info.param).name;
                         });

// After one purchase every locked item of that shop costs 1100, and the
// other two shops still ask 1000; an owned item cannot be bought again.
TEST_P(ShopTest, AfterOnePurchaseTheNextCostsElevenHundredAndTheOtherShopsDoNotMove) {
    const ShopCase& c = GetParam();
    StartGame();
    // Enough for several purchases, so a refused one cannot be put down to a lack of coins. Only
    // item 2 is paid for, hence 5000 - 1000 = 4000 below.
    Store().Coin = 5000;
    Open(c);
    Buy(c, 2);
    for (int i : {1, 4, c.count - 1}) {
        ASSERT_TRUE(Tap(Item(c, i)));
        EXPECT_EQ(BuyButton(c), "1100") << i;
    }
    ASSERT_TRUE(Tap(Item(c, 2)));
    // An owned item hides the button, and Tap refuses a hidden one, so it has to be shown by force
    // to reach the purchase code.
    Find(In(c, "BtnUnlock")).SetActive(true);  // a buy button left up by mistake buys nothing
    ASSERT_TRUE(Tap(In(c, "BtnUnlock")));
    EXPECT_EQ(Store().Coin, 4000);
    // Leaving with item 2, owned and not yet chosen, would save it and start the restart, and the
    // other shops could not then be opened from the pre-level screen.
    ASSERT_TRUE(Tap(Item(c, 0)));  // the chosen item: back changes nothing
    ASSERT_TRUE(Tap(In(c, "TitleBar/Back")));
    for (const ShopCase& other : Shops) {
        if (other.root == c.root) continue;
        Open(other);
        ASSERT_TRUE(Tap(Item(other, 1)));
        EXPECT_EQ(BuyButton(other), "1000") << other.name;
        ASSERT_TRUE(Tap(In(other, "TitleBar/Back")));
    }
}

TEST_P(ShopTest, BuyThenBackSavesTheChoiceAndRestartsAfterTheTransition) {
    const ShopCase& c = GetParam();
    StartGame();
    Store().Coin = 1000;
    Open(c);
    Buy(c, 5);
    const GameControl* before = GameControl::Current();
    ASSERT_TRUE(Tap(In(c, "TitleBar/Back")));
    // The choice changes here, on leaving; the purchase alone left it at 0.
    EXPECT_EQ(Store().*c.choice, 5);
    EXPECT_EQ(engine.Preferences().GetInt(c.choiceKey), 5);
    EXPECT_FALSE(engine.Preferences().HasUnflushedChanges());
    EXPECT_EQ(Get<Animator>("UI/Transition").TriggerCount("TransitionOut"), 1);
    ASSERT_TRUE(Tap(In(c, "TitleBar/Back"))) << "a second press while the cover comes up";
    EXPECT_EQ(Get<Animator>("UI/Transition").TriggerCount("TransitionOut"), 1);
    // The second tap has already run two frames, so this stops one frame short of a full second
    // after the first tap: 2 + 60 - 3 = 59 frames at 60 a second.
    RunSeconds(1.0 - 3 * Frame);
    EXPECT_TRUE(Shown(c.root)) << "the shop stays up under the transition";
    EXPECT_FALSE(Shown(PreLevel));
    EXPECT_EQ(GameControl::Current(), before);
    RunSeconds(Frame);
    // One frame beyond the full second, after which the new scene must be in place.
    Frames();
    EXPECT_NE(GameControl::Current(), before) << "the scene was loaded again";
    EXPECT_FALSE(Shown(c.root));
    EXPECT_TRUE(Shown(PreLevel));
    // Store() goes through the current GameControl, so this reads the new scene's storage and not
    // the one the choice was made in.
    EXPECT_EQ(Store().*c.choice, 5) << "the reloaded scene loads the saved choice";
    Open(c);
    EXPECT_TRUE(Highlighted(c, 5));
    EXPECT_TRUE(Owned(c, 5));
}

// Back with the chosen item, or with a locked one highlighted: the pre-level
// screen, nothing saved, no restart; reopened, the shop still highlights
// what it highlighted.
TEST_P(ShopTest, BackWithoutANewOwnedChoiceReturnsWithoutSavingAndReopensAsLeft) {
    const ShopCase& c = GetParam();
    // 0 is the chosen item and 6 a locked one, a number that even the smallest shop, with 8 items,
    // has. Each round loads the scene again and so starts from the stored progress, which the
    // round before must have left untouched.
    for (int highlighted : {0, 6}) {
        StartGame();
        const GameControl* scene = GameControl::Current();
        Open(c);
        Store().Coin = 77;  // in memory only: a save would write it
        if (highlighted) {
            ASSERT_TRUE(Tap(Item(c, highlighted)));
        }
        ASSERT_TRUE(Tap(In(c, "TitleBar/Back")));
        EXPECT_TRUE(Shown(PreLevel));
        EXPECT_FALSE(Shown(c.root));
        EXPECT_EQ(Store().*c.choice, 0);
        EXPECT_EQ(engine.Preferences().GetInt("Coin", -1), -1) << "nothing saved";
        // Twice the second that a restart takes, so a late one would be caught as well.
        RunSeconds(2.0);
        EXPECT_EQ(GameControl::Current(), scene) << "no restart";
        EXPECT_EQ(Get<Animator>("UI/Transition").TriggerCount("TransitionOut"), 0);
        Open(c);
        EXPECT_TRUE(Highlighted(c, highlighted));
        EXPECT_EQ(BuyButton(c), highlighted ? "1000" : "");
    }
}

// Escape, and Android's back key, which the window gives as Escape.
TEST_P(ShopTest, TheBackKeyActsAsTheBackButton) {
    const ShopCase& c = GetParam();
    StartGame();
    Open(c);
    // Held for one frame and then released, so that the second press further down counts as a new
    // one.
    engine.GetInput().SetKey(Key::Escape, true);
    Frames();
    engine.GetInput().SetKey(Key::Escape, false);
    EXPECT_TRUE(Shown(PreLevel));
    EXPECT_FALSE(Shown(c.root));

    // The same key again, now with a newly bought item highlighted: this time it must choose the
    // item and start the transition instead of returning to the pre-level screen.
    Store().Coin = 1000;
    Open(c);
    Buy(c, 1);
    engine.GetInput().SetKey(Key::Escape, true);
    Frames();
    engine.GetInput().SetKey(Key::Escape, false);
    EXPECT_EQ(Store().*c.choice, 1);
    EXPECT_EQ(Get<Animator>("UI/Transition").TriggerCount("TransitionOut"), 1);
}

TEST_P(ShopTest, TheUnlockEffectBurstsAtThePictureOfTheItemJustBought) {
    const ShopCase& c = GetParam();
    StartGame();
    // Covers both purchases, 1000 + 1100 = 2100.
    Store().Coin = 3000;
    Open(c);
    const ParticleEffect& effect = Get<ParticleEffect>(In(c, "UnlockEffect"));
    // Two cards far apart, so an effect left where the first purchase put it fails on the second.
    for (int i : {c.count - 1, 1}) {
        const int plays = effect.PlayCount();
        Buy(c, i);
        EXPECT_EQ(effect.PlayCount(), plays + 1);
        // The effect's pivot is compared with the centre of the picture, not of the whole card,
        // both in canvas units.
        const Vec2 at = PlacementOf(effect.Object()).pivot;
        const Vec2 picture = PlacementOf(Find(Item(c, i) + "/Picture")).CanvasRect().Center();
        EXPECT_NEAR(at.x, picture.x, 0.01f) << i;
        EXPECT_NEAR(at.y, picture.y, 0.01f) << i;
    }
}

// A stored choice the catalogue lacks highlights item 0, said once, and
// leaving with item 0 restarts nothing.
TEST_P(ShopTest, AStoredChoiceOutsideTheCatalogueHighlightsItemZero) {
    const ShopCase& c = GetParam();
    // Just past the end, below zero and far outside. The log is shared by the rounds, but each
    // number makes its own line, such as "stored Skin 8 is not in the catalogue of 8", so each is
    // expected exactly once.
    for (int stored : {c.count, -1, 1000000}) {
        StartGame();
        // Set between the two calls: loading the scene would replace it with the stored value, and
        // the shop has to find it when it opens.
        Store().*c.choice = stored;
        Open(c);
        EXPECT_TRUE(Highlighted(c, 0)) << stored;
        EXPECT_EQ(BuyButton(c), "");
        EXPECT_EQ(engine.GetLog().Count(std::string("stored ") + c.choiceKey + " " + std::to_string(stored) +
                                        " is not in the catalogue of " + std::to_string(c.count)),
                  1u);
        // The highlighted item 0 differs from the stored number, yet leaving must not count it as
        // a new choice.
        ASSERT_TRUE(Tap(In(c, "TitleBar/Back")));
        EXPECT_TRUE(Shown(PreLevel)) << stored;
        EXPECT_EQ(Get<Animator>("UI/Transition").TriggerCount("TransitionOut"), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(UI, ShopTest, ::testing::ValuesIn(Shops),
                         [](const auto& info) { return std::string(info.param.name); });

// What outfit 4 shows as its title for one language, owned or locked.
struct TitleCase {
    const char* name;
    LanguageCode language;
    bool owned;
    const char* title;
};

class OutfitTitleTest : public ShopFixture, public ::testing::WithParamInterface<TitleCase> {};

TEST_P(OutfitTitleTest, AnOwnedOutfitShowsItsTitleInTheLanguageALockedOneThreeDots) {
    const TitleCase& t = GetParam();
    const ShopCase& outfits = Shops[1];
    // Switched before the scene loads, so the screens come up in this language.
    ASSERT_TRUE(engine.Localization().SwitchLanguage(t.language));
    StartGame();
    // Granted directly, without a purchase, so coins and prices play no part in this test.
    Store().Unlocks_Outfits[4] = t.owned;
    Open(outfits);
    ASSERT_TRUE(Tap(Item(outfits, 4)));
    EXPECT_EQ(TextOf(In(outfits, "OutfitTitle")), t.title);
    // Item 0 is owned in fresh progress, so the rows with a locked outfit 4 must change from the
    // dots to a real title here.
    ASSERT_TRUE(Tap(Item(outfits, 0)));
    // Persian joined and in display order, as Debian's fribidi prints "قرمز".
    EXPECT_EQ(TextOf(In(outfits, "OutfitTitle")), t.language == LanguageCode::FA ? "ﺰﻣﺮﻗ" : "Red");
}

INSTANTIATE_TEST_SUITE_P(UI, OutfitTitleTest,
                         ::testing::Values(TitleCase{"English", LanguageCode::EN, true, "White"},
                                           TitleCase{"Persian", LanguageCode::FA, true, "ﺪﯿﻔﺳ"},  // "سفید" shaped
                                           TitleCase{"EnglishLocked", LanguageCode::EN, false, ". . ."},
                                           TitleCase{"PersianLocked", LanguageCode::FA, false, ". . ."}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ScreenTest
