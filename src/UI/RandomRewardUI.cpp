/*
 * Draws the contents of all the boxes once, in OnStart, then pays them out as the player opens
 * them. m_RewardIndex holds what each box contains, m_BoxOpened which are open, and
 * m_RewardCounter how many, which is also the next gold bar to spend. Btn_Reward is the single way
 * in for a click: it shows the content, grants it and saves. Coins and unlocks are written
 * straight into m_DataStorage.
 */
#include "UI/RandomRewardUI.h"

#include <string>

#include "Audio/SoundGallery.h"
#include "Data/Ball.h"
#include "Data/DataStorage.h"
#include "Data/Items.h"
#include "Data/Outfit.h"
#include "Data/PlayerSkin.h"
#include "Platform/Content/Authored.h"
#include "Platform/Core/Engine.h"
#include "Platform/Math/SaturatingAdd.h"
#include "Platform/Render/ParticleEffect.h"
#include "Platform/Render/Texture.h"
#include "Platform/UI/BadField.h"
#include "Platform/UI/Image.h"
#include "UI/ScreenPlace.h"
#include "UI/UIControl.h"

namespace Dunro::Brindle::UI {

namespace {

// Positions in m_Particles, so the content must list the box effect before the gold effect.
constexpr std::size_t BoxEffect = 0;
constexpr std::size_t GoldEffect = 1;

}  // namespace

template <int... Boxes>
void RandomRewardUI::RegisterBoxes(Platform::MethodTable<RandomRewardUI>& methods,
                                   std::integer_sequence<int, Boxes...>) {
    (methods.Add("Btn_Reward_" + std::to_string(Boxes), &RandomRewardUI::Btn_RewardBox<Boxes>), ...);
}

void RandomRewardUI::RegisterMethods(Platform::MethodTable<RandomRewardUI>& methods) {
    // Expands to the names Btn_Reward_0 to Btn_Reward_8, one instance of Btn_RewardBox for each.
    RegisterBoxes(methods, std::make_integer_sequence<int, BoxCount>{});
    methods.Add("HandleBestReward", &RandomRewardUI::HandleBestReward);
    methods.Add("Btn_Continue", &RandomRewardUI::Btn_Continue);
}

void RandomRewardUI::Read(Platform::Authored& a) {
    a("m_RewardCounter", m_RewardCounter);
    a("m_BoxOpened", m_BoxOpened);
    a("m_BestRewardType", m_BestRewardType);
    a("m_BestRewardIndex", m_BestRewardIndex);
    a("m_RewardBoxes", m_RewardBoxes);
    a("m_RewardImages", m_RewardImages);
    a("m_GoldImages", m_GoldImages);
    a("m_Particles", m_Particles);
    a("m_GoldSprites", m_GoldSprites);
    a("m_RewardSprites", m_RewardSprites);
    a("m_RewardSprites_En", m_RewardSprites_En);
    a("m_BtnContinue", m_BtnContinue);
    a("m_RewardIndex", m_RewardIndex);
    a("m_Items", m_Items);
    a("m_DataStorage", m_DataStorage);
}

// The draws of the first showing: the kind, the item, the box of the best
// reward, and the coins of every other box.
void RandomRewardUI::OnStart() {
    // Sized before the checks below, so that both lists have an entry for every box even when
    // OnStart stops early.
    m_BoxOpened.assign(BoxCount, false);
    m_RewardIndex.assign(BoxCount, 0);
    if (!m_Items || !m_DataStorage)
        return Platform::ReportBadField(*this, TypeName, !m_Items ? "m_Items" : "m_DataStorage",
                                        "is not set; the boxes hold nothing");
    Platform::Random& random = GetEngine().GetRandom();
    m_BestRewardType = random.Range(0, RewardKindCount);
    // The order matters: this starts from the kind just drawn, and FillBoxes needs the item it
    // settles on.
    DrawBestReward();
    FillBoxes(random.Range(0, BoxCount));
    // The contents stay hidden until OpenBox shows them.
    for (Platform::Image* content : m_RewardImages)
        if (content) content->Object().SetActive(false);
}

// Uniform over the items of the drawn kind that the player does not own.
// When he owns them all, the next kind that still has one serves; when he
// owns everything there is no best reward and every box holds coins.
void RandomRewardUI::DrawBestReward() {
    for (int step = 0; step < RewardKindCount; ++step) {
        // Wraps round, so a drawn kind of 2 tries 2, 0, 1. m_BestRewardType changes only just
        // before the return, so the sum stays steady during the loop.
        const int kind = (m_BestRewardType + step) % RewardKindCount;
        if (!AnyGrantable(kind)) continue;
        m_BestRewardType = kind;
        // Draws again until an item can be granted, which keeps the odds equal among those left.
        // AnyGrantable has found at least one, without which this would never end.
        do {
            m_BestRewardIndex = GetEngine().GetRandom().Range(0, CatalogueCount(kind));
        } while (!CanBeGranted(kind, m_BestRewardIndex));
        return;
    }
    // A negative index is the mark for no best reward: HasBestReward turns false and CanBeGranted
    // refuses it.
    m_BestRewardIndex = -1;
}

void RandomRewardUI::FillBoxes(int bestBox) {
    const bool english = GetEngine().Localization().CurrentLanguage() == Platform::LanguageCode::EN;
    for (int box = 0; box < BoxCount; ++box) {
        // A reference, so the assignments below write into m_RewardIndex.
        int& content = m_RewardIndex[static_cast<std::size_t>(box)];
        Platform::Texture* picture = nullptr;
        // Without a best reward the chosen box falls through to coins like the others.
        if (box == bestBox && HasBestReward()) {
            content = Content_BestReward;
            picture = IconOf(m_BestRewardType, m_BestRewardIndex);
        } else {
            content = GetEngine().GetRandom().Range(0, CoinContents);
            picture = CoinPicture(content, english);
        }
        // The content is already recorded, so a box without an image is reported but still pays.
        if (Platform::Image* image = At(m_RewardImages, box, "m_RewardImages")) image->m_Sprite = picture;
    }
}

void RandomRewardUI::Btn_Reward(int boxNumber) {
    // Clicks past the third box, on a number out of range or on an open box are ignored, so a
    // second click on box 4 neither pays nor spends a bar.
    if (m_RewardCounter >= BoxesToOpen || boxNumber < 0 || boxNumber >= static_cast<int>(m_BoxOpened.size()) ||
        m_BoxOpened[static_cast<std::size_t>(boxNumber)])
        return;
    OpenBox(boxNumber);
    // Reads m_RewardCounter as the bar's index and so must run before it is raised: the first box
    // spends bar 0, the third bar 2.
    SpendGoldBar();
    m_BoxOpened[static_cast<std::size_t>(boxNumber)] = true;
    GrantContent(boxNumber);
    ++m_RewardCounter;
    SoundGallery::PlaySound("Pick1");
    if (m_RewardCounter == BoxesToOpen && m_BtnContinue) m_BtnContinue->SetActive(true);
    // Saved after the grant and the count, so the stored data includes this box's reward.
    if (m_DataStorage) m_DataStorage->SaveData();
}

void RandomRewardUI::OpenBox(int box) {
    Platform::Image* closed = At(m_RewardBoxes, box, "m_RewardBoxes");
    if (closed) closed->Object().SetActive(false);
    if (Platform::Image* content = At(m_RewardImages, box, "m_RewardImages")) content->Object().SetActive(true);
    // The closed box's object still gives the place for the effect, though it has just been
    // switched off.
    PlayEffectAt(BoxEffect, closed ? &closed->Object() : nullptr);
}

void RandomRewardUI::SpendGoldBar() {
    Platform::Image* gold = At(m_GoldImages, m_RewardCounter, "m_GoldImages");
    if (gold) gold->SetColor(SpentGold);
    PlayEffectAt(GoldEffect, gold ? &gold->Object() : nullptr);
}

void RandomRewardUI::PlayEffectAt(std::size_t effect, const Platform::GameObject* place) {
    Platform::ParticleEffect* particles = effect < m_Particles.size() ? m_Particles[effect] : nullptr;
    if (!particles) return Platform::ReportBadField(*this, TypeName, "m_Particles", "lacks an effect; none plays");
    // Without a place the effect plays where it already stands.
    if (place) PlaceOnto(particles->Object(), *place);
    particles->Play();
}

void RandomRewardUI::GrantContent(int box) {
    // Content 0, 1 or 2 pays 10 x (content + 1), so 1 gives 20 coins. The saturating sum stops at
    // the type's limit instead of overflowing.
    const int content = m_RewardIndex[static_cast<std::size_t>(box)];
    if (content == Content_BestReward)
        HandleBestReward();
    else if (m_DataStorage)
        m_DataStorage->Coin = Platform::Math::SaturatingAdd(m_DataStorage->Coin, CoinsPerContent * (content + 1));
}

// Owned, not chosen: the pre-level screen keeps showing the chosen item.
void RandomRewardUI::HandleBestReward() {
    // Tested again at the moment of granting, so an item already owned or an index of -1 changes
    // nothing. Passing the test also means UnlocksOf returns a list that is long enough for the
    // write below.
    if (!CanBeGranted(m_BestRewardType, m_BestRewardIndex)) return;
    (*UnlocksOf(m_BestRewardType))[static_cast<std::size_t>(m_BestRewardIndex)] = true;
}

// Unlike the other continue buttons, no sound.
void RandomRewardUI::Btn_Continue() { UIControl::TransitionOutAndRestartLevel(); }

// An unknown kind or a missing catalogue counts as empty, which makes each index out of range for
// CanBeGranted.
int RandomRewardUI::CatalogueCount(int kind) const {
    if (!m_Items) return 0;
    switch (kind) {
        case Reward_Outfit:
            return static_cast<int>(m_Items->m_Outfits.size());
        case Reward_Skin:
            return static_cast<int>(m_Items->m_PlayerSkins.size());
        case Reward_Ball:
            return static_cast<int>(m_Items->m_balls.size());
        default:
            return 0;
    }
}

// Points at the storage's own list, not a copy, so HandleBestReward can set the unlock through it.
std::vector<bool>* RandomRewardUI::UnlocksOf(int kind) const {
    if (!m_DataStorage) return nullptr;
    switch (kind) {
        case Reward_Outfit:
            return &m_DataStorage->Unlocks_Outfits;
        case Reward_Skin:
            return &m_DataStorage->Unlocks_Skins;
        case Reward_Ball:
            return &m_DataStorage->Unlocks_Balls;
        default:
            return nullptr;
    }
}

// An item of the catalogue that the store can record and does not own yet.
bool RandomRewardUI::CanBeGranted(int kind, int index) const {
    const std::vector<bool>* owned = UnlocksOf(kind);
    if (!owned || index < 0 || index >= CatalogueCount(kind)) return false;
    // The list of unlocks may be shorter than the catalogue: with 12 balls and 10 flags, balls 10
    // and 11 are never drawn.
    return static_cast<std::size_t>(index) < owned->size() && !(*owned)[static_cast<std::size_t>(index)];
}

bool RandomRewardUI::AnyGrantable(int kind) const {
    for (int i = 0; i < CatalogueCount(kind); ++i)
        if (CanBeGranted(kind, i)) return true;
    return false;
}

// Uses m_Items without a test: FillBoxes calls it only after OnStart has checked the catalogue and
// an item has been drawn.
Platform::Texture* RandomRewardUI::IconOf(int kind, int index) const {
    switch (kind) {
        case Reward_Outfit:
            return m_Items->OutfitAt(index) ? m_Items->OutfitAt(index)->m_Icon : nullptr;
        case Reward_Skin:
            return m_Items->SkinAt(index) ? m_Items->SkinAt(index)->m_Icon : nullptr;
        case Reward_Ball:
            return m_Items->BallAt(index) ? m_Items->BallAt(index)->m_Icon : nullptr;
        default:
            return nullptr;
    }
}

// English has pictures of its own; every other language shares one set.
Platform::Texture* RandomRewardUI::CoinPicture(int content, bool english) const {
    const std::vector<Platform::Texture*>& pictures = english ? m_RewardSprites_En : m_RewardSprites;
    const auto i = static_cast<std::size_t>(content);
    // A content without a picture gives null, and the box's image is then set to none.
    return i < pictures.size() ? pictures[i] : nullptr;
}

// Reports a missing entry by field and number and returns null, so callers must test the result
// before using it.
Platform::Image* RandomRewardUI::At(const std::vector<Platform::Image*>& images, int index, const char* field) const {
    const auto i = static_cast<std::size_t>(index);
    if (index >= 0 && i < images.size() && images[i]) return images[i];
    Platform::ReportBadField(*this, TypeName, field, "lacks image " + std::to_string(index));
    return nullptr;
}

}  // namespace Dunro::Brindle::UI
