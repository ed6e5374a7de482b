/*
 * Pays coins for a watched video. Both the request made at start and the one made by the video
 * button hand RewardedVideo a callback that ends in SeenVideo1, which adds the coins and saves
 * them.
 */
#include "UI/RewardUnockUI.h"

#include "Ads/RewardedVideo.h"
#include "Audio/SoundGallery.h"
#include "Data/DataStorage.h"
#include "Platform/Content/Authored.h"
#include "Platform/Math/SaturatingAdd.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Text.h"

namespace Dunro::Brindle::UI {

void RewardUnockUI::RegisterMethods(Platform::MethodTable<RewardUnockUI>& methods) {
    methods.Add("Continue", &RewardUnockUI::Continue);
    methods.Add("WatchVideo", &RewardUnockUI::WatchVideo);
    methods.Add("HideNetworkErrorDelayed", &RewardUnockUI::HideNetworkErrorDelayed);
}

void RewardUnockUI::Read(Platform::Authored& a) {
    a("m_Continue", m_Continue);
    a("m_WatchVideo", m_WatchVideo);
    a("m_CoinAmount", m_CoinAmount);
    a("m_DataStorage", m_DataStorage);
}

void RewardUnockUI::OnStart() { RequestAd(); }

// The callbacks capture `this`, so they must not be run once this component is gone.
void RewardUnockUI::OnDestroy() { RewardedVideo::Forget(*this); }

void RewardUnockUI::Continue() { SoundGallery::PlaySound("Click"); }

void RewardUnockUI::WatchVideo() {
    RewardedVideo::Request(*this, m_DataStorage, [this] { SeenVideo1(); });
}

void RewardUnockUI::SeenVideo1() {
    if (!m_DataStorage) return;
    // 50 coins become 150; near the top of the range the sum stays at the maximum instead of
    // wrapping.
    m_DataStorage->Coin = Platform::Math::SaturatingAdd(m_DataStorage->Coin, VideoCoins);
    m_DataStorage->SaveData();
}

void RewardUnockUI::RequestAd() {
    RewardedVideo::RequestAd(*this, [this] { SeenVideo1(); });
}

void RewardUnockUI::HideNetworkErrorDelayed() { RewardedVideo::HideNetworkError(); }

}  // namespace Dunro::Brindle::UI
