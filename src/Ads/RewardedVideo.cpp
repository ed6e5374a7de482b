#include "Ads/RewardedVideo.h"

#include <utility>

#include "Ads/ZefaMainControl.h"
#include "Data/DataStorage.h"
#include "Platform/Core/Engine.h"
#include "UI/UIControl.h"

using Dunro::Brindle::UI::UIControl;

namespace RewardedVideo {

void RequestAd(Platform::Component& screen, std::function<void()> seenVideo) {
    Platform::Component* listener = &screen;
    screen.GetEngine().Ads().SetRewardedVideoCallback(
        [listener, seenVideo = std::move(seenVideo)](Platform::AdEventKind kind, const Platform::AdError* error) {
            if (ZefaMainControl::LogRewardVideoEvent(*listener, kind, error)) seenVideo();
        },
        &screen);
}

void Request(Platform::Component& screen, const Dunro::Brindle::Data::DataStorage* store,
             std::function<void()> seenVideo) {
    // A screen without its progress store cannot ask; it counts as offline.
    if (!store || !store->CheckInternet()) return ShowNoNetworkMessage(screen);
    RequestAd(screen, std::move(seenVideo));
    Platform::AdService& ads = screen.GetEngine().Ads();
    if (ads.IsRewardedVideoLoaded()) ads.ShowRewardedVideo();
}

void ShowNoNetworkMessage(Platform::Component& screen) {
    if (UIControl* ui = UIControl::Current(); ui && ui->m_NoNetworkUI) ui->m_NoNetworkUI->SetActive(true);
    screen.Invoke("HideNetworkErrorDelayed", NoNetworkMessageSeconds);
}

void HideNetworkError() {
    if (UIControl* ui = UIControl::Current(); ui && ui->m_NoNetworkUI) ui->m_NoNetworkUI->SetActive(false);
}

void Forget(Platform::Component& screen) { screen.GetEngine().Ads().ForgetCallbacksOf(&screen); }

}  // namespace RewardedVideo
