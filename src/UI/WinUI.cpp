#include "UI/WinUI.h"

#include "Ads/RewardedVideo.h"
#include "Ads/ZefaMainControl.h"
#include "Audio/SoundGallery.h"
#include "Data/DataStorage.h"
#include "Data/Items.h"
#include "Gameplay/GameControl.h"
#include "Platform/Content/Authored.h"
#include "Platform/Core/Engine.h"
#include "Platform/Math/SaturatingAdd.h"
#include "Platform/Render/ParticleEffect.h"
#include "Platform/UI/BadField.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Text.h"
#include "UI/ScreenText.h"
#include "UI/UIControl.h"

namespace Dunro::Brindle::UI {

using Gameplay::GameControl;

void WinUI::RegisterMethods(Platform::MethodTable<WinUI>& methods) {
    methods.Add("Continue", &WinUI::Continue);
    methods.Add("WatchVideo", &WinUI::WatchVideo);
    methods.Add("ShowGold", &WinUI::ShowGold);
    methods.Add("HideNetworkErrorDelayed", &WinUI::HideNetworkErrorDelayed);
}

void WinUI::Read(Platform::Authored& a) {
    a("m_Continue", m_Continue);
    a("m_WatchVideo", m_WatchVideo);
    a("m_CoinAmount", m_CoinAmount);
    a("m_Level", m_Level);
    a("m_Reward", m_Reward);
    a("m_Particles", m_Particles);
    a("m_GoldImages", m_GoldImages);
    a("m_GoldCounter", m_GoldCounter);
    a("m_State", m_State);
    a("m_CoinCounter", m_CoinCounter);
    a("m_Items", m_Items);
    a("m_DataStorage", m_DataStorage);
}

void WinUI::Restart() {
    for (Platform::ParticleEffect* particle : m_Particles)
        if (particle) particle->Play();
}

void WinUI::OnStart() {
    RequestAd();
    // With the level number already advanced: after the 4th, 8th, 12th ... level.
    if (m_DataStorage && (m_DataStorage->LevelNumber & 3) == 0)
        if (ZefaMainControl* ads = ZefaMainControl::MainZefaControl()) ads->ShowIntersetial();
    for (std::size_t i = 0; i < m_GoldImages.size(); ++i) SetGoldImageShown(i, false);
    m_State = State_Counting;
    m_CoinCounter = 0;
    // Drawn in the frame it is shown, before its first step: the real level
    // and coins, and the count at its start.
    if (!m_DataStorage) return;
    SetPrefixedNumber(m_Reward, "+ ", m_CoinCounter);
    ShowProgress();
}

void WinUI::OnDestroy() { RewardedVideo::Forget(*this); }

void WinUI::OnUpdate() {
    if (!m_DataStorage)
        return Platform::ReportBadField(*this, TypeName, "m_DataStorage", "is not set; the screen shows nothing");
    // A coin that lands after the count is counted on: the level flow banks it too.
    if (m_State == State_Counting || m_CoinCounter < m_DataStorage->LevelCoin) CountCoins();
    ShowProgress();
}

void WinUI::ShowProgress() {
    ShowLevel();
    SetNumber(m_CoinAmount, m_DataStorage->Coin);
}

// One coin a frame, not a unit of time; a level of 0 coins still shows "+ 0".
// The gold bars follow the first end of the count only.
void WinUI::CountCoins() {
    m_CoinCounter = Platform::Math::SaturatingAdd(m_CoinCounter, 1);
    if (m_CoinCounter >= m_DataStorage->LevelCoin) {
        m_CoinCounter = m_DataStorage->LevelCoin;
        if (m_State == State_Counting && m_DataStorage->GoldBar == GoldBarsForRewardBoxes)
            for (float delay : GoldImageDelays) Invoke("ShowGold", delay);
        m_State = State_Counted;
    }
    SetPrefixedNumber(m_Reward, "+ ", m_CoinCounter);
}

// In English the level to come; in Persian the level just won.
void WinUI::ShowLevel() {
    const Platform::LanguageCode language = GetEngine().Localization().CurrentLanguage();
    const int number =
        language == Platform::LanguageCode::FA ? m_DataStorage->LevelNumber : m_DataStorage->LevelNumber + 1;
    SetLevelLabel(m_Level, number, language);
}

void WinUI::ShowGold() {
    if (m_GoldCounter < 0 || static_cast<std::size_t>(m_GoldCounter) >= m_GoldImages.size()) {
        Platform::ReportBadField(*this, TypeName, "m_GoldImages", "has no image for the next gold bar");
        return;
    }
    SetGoldImageShown(static_cast<std::size_t>(m_GoldCounter), true);
    SoundGallery::PlaySound("Pick1");
    ++m_GoldCounter;
}

void WinUI::SetGoldImageShown(std::size_t index, bool shown) {
    if (Platform::Image* gold = m_GoldImages[index]) gold->Object().SetActive(shown);
}

void WinUI::Continue() {
    SoundGallery::PlaySound("Click");
    UIControl* ui = UIControl::Current();
    if (m_DataStorage && m_DataStorage->GoldBar == GoldBarsForRewardBoxes && ui && ui->m_RandomRewardUI) {
        // The gold bars are spent on the reward boxes, and that is saved before they open.
        m_DataStorage->GoldBar = 0;
        m_DataStorage->SaveData();
        ui->m_RandomRewardUI->SetActive(true);
        if (ui->m_WinUI) ui->m_WinUI->SetActive(false);
        return;
    }
    UIControl::TransitionOutAndRestartLevel();
}

void WinUI::WatchVideo() {
    SoundGallery::PlaySound("Click");
    RewardedVideo::Request(*this, m_DataStorage, [this] { SeenVideo1(); });
}

void WinUI::SeenVideo1() {
    if (!m_DataStorage) return;
    m_DataStorage->Coin = Platform::Math::SaturatingAdd(m_DataStorage->Coin, VideoCoins);
    m_DataStorage->SaveData();
}

void WinUI::RequestAd() {
    RewardedVideo::RequestAd(*this, [this] { SeenVideo1(); });
}

void WinUI::HideNetworkErrorDelayed() { RewardedVideo::HideNetworkError(); }

}  // namespace Dunro::Brindle::UI
