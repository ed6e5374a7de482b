/*
 * Starts the advert service, logs its events and shows banners, interstitials and rewarded videos.
 * OnStart initializes the service and registers the callbacks; a successful initialization then
 * starts the routine that waits for a banner. Interstitials and rewarded videos are shown on
 * request, and only if one is loaded at that moment. The rewarded-video logging is shared with the
 * screens, which use its result to decide whether to pay.
 */
#include "Ads/ZefaMainControl.h"

#include <string>

#include "Platform/Core/Engine.h"

using Platform::AdError;
using Platform::AdEventKind;

namespace {

std::string ErrorText(const AdError* error) { return error ? error->ToString() : std::string(); }

// "<delegate>:<event name>\n<error>", the first line of every advert event.
std::string EventLine(const char* delegate, AdEventKind kind, const AdError* error) {
    // The line break is written even when there is no error, so such an entry ends with an empty
    // second line.
    return std::string("[Zefa Hub] ") + delegate + ":" + std::string(Platform::AdEventName(kind)) + "\n" +
           ErrorText(error);
}

}  // namespace

// The controller created last becomes the current one.
void ZefaMainControl::OnCreate() { m_MainZefaControl = this; }

void ZefaMainControl::OnDestroy() {
    GetEngine().Ads().ForgetCallbacksOf(this);
    // Cleared only if it still points here: if a second controller has taken over, destroying the
    // first must not unset it.
    if (m_MainZefaControl == this) m_MainZefaControl = nullptr;
}

void ZefaMainControl::OnStart() {
    // Written at every start, before anything has been asked of the service.
    Write("[Zefa Hub] Banner ad has not been cached.");
    GetEngine().Ads().Initialize();
    SetDelegates();
}

// The lambdas hold a plain `this`, and `this` is also passed as their owner, which is how
// OnDestroy has them forgotten before the object goes.
void ZefaMainControl::SetDelegates() {
    Platform::AdService& ads = GetEngine().Ads();
    ads.SetInitializationCallback([this](bool success, const AdError* error) { InitializeDelegate(success, error); },
                                  this);
    ads.SetBannerCallback([this](AdEventKind kind, const AdError* error) { BannerdDelegate(kind, error); }, this);
    ads.SetInterstitialCallback([this](AdEventKind kind, const AdError* error) { InterstitialAdDelegate(kind, error); },
                                this);
    ads.SetRewardedVideoCallback([this](AdEventKind kind, const AdError* error) { RewardVideoDelegate(kind, error); },
                                 this);
}

// Without a loaded advert the request is logged and dropped; nothing here retries it later.
void ZefaMainControl::ShowIntersetial() {
    Platform::AdService& ads = GetEngine().Ads();
    if (ads.IsInterstitialLoaded())
        ads.ShowInterstitial();
    else
        Write("[Zefa Hub] Interstitial ad has not been cached.");
}

void ZefaMainControl::ShowRewardedVideo() {
    Platform::AdService& ads = GetEngine().Ads();
    if (ads.IsRewardedVideoLoaded())
        ads.ShowRewardedVideo();
    else
        Write("[Zefa Hub] Reward video ad has not been cached.");
}

void ZefaMainControl::InitializeDelegate(bool success, const AdError* error) {
    Write(std::string("[Zefa Hub] InitializeDelegate, success:") + (success ? "True" : "False") + ", error: \n" +
          ErrorText(error));
    // Banner polling begins only here, so after a failed initialization this controller shows no
    // banner.
    if (success) StartRoutine(ShowBannerWhenReady());
}

// Polls every 2 seconds until a banner is loaded, shows it once and ends. One
// step function that loops, rather than a new one every poll: the wait
// costs nothing while no banner comes.
Platform::Routine ZefaMainControl::ShowBannerWhenReady() {
    while (true) {
        // The wait comes before the first check, so even a banner that is already loaded appears
        // one poll after initialization. One that loads after 3 seconds is found by the second
        // poll, at about 4.
        co_await Platform::WaitSeconds(BannerPollSeconds);
        if (isBannerShown) co_return;
        Platform::AdService& ads = GetEngine().Ads();
        if (ads.IsBannerLoaded()) {
            ads.ShowBanner(BannerAlignment);
            co_return;
        }
    }
}

void ZefaMainControl::BannerdDelegate(AdEventKind kind, const AdError* error) {
    Write(EventLine("BannerdDelegate", kind, error));
    if (kind == AdEventKind::Error)
        Write("[Zefa Hub] Banner ad error, " + ErrorText(error));
    else if (kind == AdEventKind::Opened)
        Write("[Zefa Hub] Banner ad has been shown.");
    else if (kind == AdEventKind::Closed)
        Write("[Zefa Hub] Banner ad has been closed.");
}

void ZefaMainControl::InterstitialAdDelegate(AdEventKind kind, const AdError* error) {
    Write(EventLine("InterstitialAdDelegate", kind, error));
    if (kind == AdEventKind::Error)
        Write("[Zefa Hub] Interstital ad error, " + ErrorText(error));
    else if (kind == AdEventKind::Opened)
        Write("[Zefa Hub] Interstital ad has been shown.");
    else if (kind == AdEventKind::Closed)
        Write("[Zefa Hub] Interstital ad has been closed.");
}

// The controller's own rewarded-video callback logs and grants nothing.
void ZefaMainControl::RewardVideoDelegate(AdEventKind kind, const AdError* error) {
    LogRewardVideoEvent(*this, kind, error);
}

// Returns true only for RewardEarned, and RewardedVideo pays on that result alone. It reaches the
// log through the listener's engine, so a screen can use it without a controller.
bool ZefaMainControl::LogRewardVideoEvent(Platform::Component& listener, AdEventKind kind, const AdError* error) {
    Platform::Log& log = listener.GetEngine().GetLog();
    log.Info(EventLine("RewardVideoDelegate", kind, error));
    switch (kind) {
        case AdEventKind::Opened:
            log.Info("[Zefa Hub] Reward video ad has shown successful.");
            return false;
        case AdEventKind::Closed:
            log.Info("[Zefa Hub] Reward video ad has been closed.");
            return false;
        case AdEventKind::RewardEarned:
            log.Info("[Zefa Hub] Reward video ad reward, give rewards to the player.");
            return true;
        case AdEventKind::Error:
            log.Info("[Zefa Hub] Reward video ad error, " + ErrorText(error));
            return false;
    }
    // A kind that matches no case earns nothing.
    return false;
}

void ZefaMainControl::Write(const std::string& line) const { GetEngine().GetLog().Info(line); }
