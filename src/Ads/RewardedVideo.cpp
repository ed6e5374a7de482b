/*
 * Connects a screen's reward to the advert service's rewarded-video callback. Each registration
 * carries its own count of unpaid rewards, so a new one starts afresh and shares nothing with the
 * last. The screen is captured as a plain pointer and must call Forget before it dies.
 */
#include "Ads/RewardedVideo.h"

#include <memory>
#include <utility>

#include "Ads/ZefaMainControl.h"
#include "Data/DataStorage.h"
#include "Platform/Core/Engine.h"
#include "UI/UIControl.h"

using Dunro::Brindle::UI::UIControl;

namespace RewardedVideo {

namespace {

// The screen's callback, with the rewards its video may still pay (0 or 1).
// Shared: the service calls a copy of the callback.
void Register(Platform::Component& screen, std::function<void()> seenVideo, int rewards) {
    Platform::Component* listener = &screen;
    auto unpaid = std::make_shared<int>(rewards);
    screen.GetEngine().Ads().SetRewardedVideoCallback(
        [listener, unpaid, seenVideo = std::move(seenVideo)](Platform::AdEventKind kind,
                                                             const Platform::AdError* error) {
            // Logging comes first, so events that pay nothing are still recorded.
            const bool earned = ZefaMainControl::LogRewardVideoEvent(*listener, kind, error);
            if (kind == Platform::AdEventKind::Error) *unpaid = 0;
            if (!earned || *unpaid == 0) return;
            // The reward is taken before the callback runs, so another reward event raised from
            // inside seenVideo would find 0 and pay nothing.
            --*unpaid;
            seenVideo();
        },
        &screen);
}

}  // namespace

void RequestAd(Platform::Component& screen, std::function<void()> seenVideo) {
    Register(screen, std::move(seenVideo), 0);
}

void Request(Platform::Component& screen, const Dunro::Brindle::Data::DataStorage* store,
             std::function<void()> seenVideo) {
    // A screen without its progress store cannot ask; it counts as offline.
    if (!store || !store->CheckInternet()) return ShowNoNetworkMessage(screen);
    Platform::AdService& ads = screen.GetEngine().Ads();
    // Asked once, so that the armed count and the decision to show agree. Registering comes before
    // showing, so the video's events find this screen's callback in place.
    const bool loaded = ads.IsRewardedVideoLoaded();
    Register(screen, std::move(seenVideo), loaded ? 1 : 0);
    if (loaded) ads.ShowRewardedVideo();
}

void ShowNoNetworkMessage(Platform::Component& screen) {
    // The hide is scheduled even when there is no UI to show.
    if (UIControl* ui = UIControl::Current(); ui && ui->m_NoNetworkUI) ui->m_NoNetworkUI->SetActive(true);
    screen.Invoke("HideNetworkErrorDelayed", NoNetworkMessageSeconds);
}

void HideNetworkError() {
    if (UIControl* ui = UIControl::Current(); ui && ui->m_NoNetworkUI) ui->m_NoNetworkUI->SetActive(false);
}

void Forget(Platform::Component& screen) { screen.GetEngine().Ads().ForgetCallbacksOf(&screen); }

}  // namespace RewardedVideo
