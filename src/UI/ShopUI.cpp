/*
 * Runs a shop screen for whichever unlocks, choice and price the Kind's member pointers select in
 * DataStorage. OnStart fills the cards and highlights the stored choice; after that PickItem moves
 * the highlight, Btn_Unlock buys the highlighted item, and Btn_Back stores a new choice or closes
 * the shop. Select redraws the highlight, buy button, price and title, so it has to follow a
 * change of highlight or ownership. A purchase and a new choice are each saved as they happen.
 */
#include "UI/ShopUI.h"

#include <algorithm>
#include <string>

#include "Audio/SoundGallery.h"
#include "Data/DataStorage.h"
#include "Data/Items.h"
#include "Platform/Content/Authored.h"
#include "Platform/Core/Engine.h"
#include "Platform/Render/ParticleEffect.h"
#include "Platform/Render/Texture.h"
#include "Platform/UI/BadField.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Text.h"
#include "UI/ScreenPlace.h"
#include "UI/ScreenText.h"
#include "UI/UIControl.h"

namespace Dunro::Brindle::UI {

void ShopUI::ReadShop(Platform::Authored& a, const char* buttons, const char* images, const char* number,
                      Platform::Text** title) {
    a("m_CoinAmount", m_CoinAmount);
    a(buttons, m_ItemButtons);
    a("m_LockImages", m_LockImages);
    a(images, m_ItemImages);
    // With storage set, OnStart replaces the number read here with the stored choice.
    a(number, m_ItemNumber);
    a("m_ButtonBacks", m_ButtonBacks);
    a("m_BtnUnlock", m_BtnUnlock);
    a("m_TextPrice", m_TextPrice);
    if (title) a("m_TeamTitle", *title);
    a("m_UnlockParticle", m_UnlockParticle);
    a("m_Items", m_Items);
    a("m_DataStorage", m_DataStorage);
}

// The first showing in this scene: every card shows its picture or its
// lock, and the stored choice is highlighted. Item 0 is always owned.
void ShopUI::OnStart() {
    if (!m_DataStorage)
        return Platform::ReportBadField(*this, m_Kind->typeName, "m_DataStorage", "is not set; the shop shows nothing");
    if (!m_Items) Platform::ReportBadField(*this, m_Kind->typeName, "m_Items", "is not set; the shop has no items");
    // CardCount never exceeds the catalogue, and the shops' IconOf relies on that because it
    // indexes without a check.
    for (int item = 0; item < CardCount(); ++item) {
        if (Platform::Image* picture = Card(m_ItemImages, item)) picture->m_Sprite = IconOf(item);
        ShowOwnership(item, IsOwned(item));
    }
    m_ItemNumber = ChoiceInCatalogue();
    // The loop does not run when the catalogue is missing or empty; item 0 still gets its picture
    // instead of its lock if it has a card.
    ShowOwnership(0, true);
    Select();
}

// The coins, and the back key (Escape, Android's back) as the back button.
void ShopUI::OnUpdate() {
    if (!m_DataStorage) return;
    // Reading the coins here every frame is what shows a purchase; Buy does not touch the text.
    SetNumber(m_CoinAmount, m_DataStorage->Coin);
    if (GetEngine().GetInput().KeyDown(Platform::Key::Escape)) Btn_Back();
}

void ShopUI::Select() {
    if (!m_DataStorage) return;
    const auto showBack = [this](int item, std::size_t back, float scale) {
        Platform::Image* card = Card(m_ItemButtons, item);
        if (!card) return;
        if (back < m_ButtonBacks.size()) card->m_Sprite = m_ButtonBacks[back];
        card->Object().GetTransform().SetLocalScale(Platform::Vec3{scale});
    };
    // Resetting every card first means the previous highlight need not be remembered. The
    // highlighted card must come last, or the loop would undo it.
    for (int item = 0; item < CardCount(); ++item) showBack(item, BackNormal, 1.0f);
    showBack(m_ItemNumber, BackHighlighted, m_Kind->highlightScale);
    const bool owned = IsOwned(m_ItemNumber);
    if (m_BtnUnlock) m_BtnUnlock->SetActive(!owned);
    if (!owned) SetNumber(m_TextPrice, m_DataStorage->*m_Kind->price);
    ShowTitle(owned);
}

void ShopUI::PickItem(int num) {
    SoundGallery::PlaySound("Click");
    // With 4 cards, 0 to 3 are accepted; 4 is logged and the highlight stays where it was.
    if (num < 0 || num >= CardCount()) {
        GetEngine().GetLog().ErrorOnce(
            "UI", std::string(m_Kind->typeName) + " has no item " + std::to_string(num) + " to highlight");
        return;
    }
    m_ItemNumber = num;
    Select();
}

void ShopUI::Btn_Unlock() {
    SoundGallery::PlaySound("Click");
    // Buy changes coins, price and ownership together or not at all, so the steps below run only
    // for a completed purchase.
    if (!m_DataStorage || !Buy()) return;
    ShowOwnership(m_ItemNumber, true);
    Select();
    PlayUnlockEffect();
    m_DataStorage->SaveData();
}

// Another owned item highlighted becomes the choice, and the level restarts
// with it under the transition, the shop still showing. Anything else goes
// back to the pre-level screen and saves nothing.
void ShopUI::Btn_Back() {
    SoundGallery::PlaySound("Click");
    // Once stored, the choice equals the highlighted item, so without this a second press during
    // the transition would fall through and open the pre-level screen.
    if (m_Restarting) return;
    // The comparison uses the choice as the catalogue allows it: a stored 9 among 5 items counts
    // as 0, so leaving with item 0 highlighted just closes the shop and keeps the 9.
    if (m_DataStorage && IsOwned(m_ItemNumber) && m_ItemNumber != ChoiceInCatalogue()) {
        m_DataStorage->*m_Kind->choice = m_ItemNumber;
        m_DataStorage->SaveData();
        m_Restarting = true;
        UIControl::TransitionOutAndRestartLevel();
        return;
    }
    Object().SetActive(false);
    if (UIControl* ui = UIControl::Current(); ui && ui->m_LevelStartUI) ui->m_LevelStartUI->SetActive(true);
}

// Needs m_DataStorage for every item but 0. An index beyond the unlock list counts as not owned,
// so a list shorter than the catalogue leaves the later items locked.
bool ShopUI::IsOwned(int item) const {
    if (item == 0) return true;
    const std::vector<bool>& unlocks = m_DataStorage->*m_Kind->unlocks;
    return item > 0 && static_cast<std::size_t>(item) < unlocks.size() && unlocks[static_cast<std::size_t>(item)];
}

void ShopUI::ShowOwnership(int item, bool owned) {
    if (Platform::Image* picture = Card(m_ItemImages, item)) picture->Object().SetActive(owned);
    if (Platform::Image* lock = Card(m_LockImages, item)) lock->Object().SetActive(!owned);
}

// A stored choice the catalogue lacks highlights item 0, which is what the
// runner wears then too; the stored value stays until a choice replaces it.
int ShopUI::ChoiceInCatalogue() const {
    const int stored = m_DataStorage->*m_Kind->choice;
    if (stored >= 0 && stored < CatalogueCount()) return stored;
    GetEngine().GetLog().ErrorOnce("UI", std::string(m_Kind->typeName) + ": stored " + std::string(m_Kind->choiceName) +
                                             " " + std::to_string(stored) + " is not in the catalogue of " +
                                             std::to_string(CatalogueCount()) + "; item 0 is highlighted");
    return 0;
}

// The highlighted item at the running price: too few coins, or an item
// already owned, buys nothing.
bool ShopUI::Buy() {
    int& price = m_DataStorage->*m_Kind->price;
    std::vector<bool>& unlocks = m_DataStorage->*m_Kind->unlocks;
    if (IsOwned(m_ItemNumber) || m_DataStorage->Coin < price) return false;
    // IsOwned is also false for an index the list lacks. This has to be ruled out before the coins
    // are taken, since there would be no entry to record the purchase in.
    if (m_ItemNumber < 0 || static_cast<std::size_t>(m_ItemNumber) >= unlocks.size()) return false;
    // The coins go at the old price, before it rises: 250 coins at a price of 200 leave 50, and
    // the next item costs 300.
    m_DataStorage->Coin -= price;
    price += PriceStep;
    unlocks[static_cast<std::size_t>(m_ItemNumber)] = true;
    return true;
}

void ShopUI::PlayUnlockEffect() {
    if (!m_UnlockParticle)
        return Platform::ReportBadField(*this, m_Kind->typeName, "m_UnlockParticle", "is not set; no effect plays");
    // Without a picture to sit on, the effect plays where it already is.
    if (Platform::Image* picture = Card(m_ItemImages, m_ItemNumber))
        PlaceOnto(m_UnlockParticle->Object(), picture->Object());
    m_UnlockParticle->Play();
}

int ShopUI::CardCount() const {
    // The shortest list sets the limit: 8 buttons, 6 locks and 8 pictures for 8 catalogue items
    // give 6 cards.
    const std::size_t cards = std::min({m_ItemButtons.size(), m_LockImages.size(), m_ItemImages.size()});
    const int count = CatalogueCount();
    if (cards < static_cast<std::size_t>(count)) {
        Platform::ReportBadField(*this, m_Kind->typeName, m_Kind->buttonsField,
                                 "and the other per-item fields need one card per catalogue item (" +
                                     std::to_string(count) + "); the items past them are not shown");
        return static_cast<int>(cards);
    }
    return count;
}

// Gives null for an index outside the list as well as for an empty entry, so callers need only one
// test.
Platform::Image* ShopUI::Card(const std::vector<Platform::Image*>& images, int item) const {
    return item >= 0 && static_cast<std::size_t>(item) < images.size() ? images[static_cast<std::size_t>(item)]
                                                                       : nullptr;
}

}  // namespace Dunro::Brindle::UI
