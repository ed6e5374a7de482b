#pragma once
// The game's one controller of the advertising service: it starts the
// service, registers the game's callbacks, puts up the banner once one is
// ready and shows an interstitial when a screen asks for one. Every line it
// writes begins with "[Zefa Hub]". Rewarded videos are asked for by the
// screens themselves (RewardedVideo.h).

#include "Platform/Core/Component.h"
#include "Platform/Core/Routine.h"
#include "Platform/Services/AdService.h"

class ZefaMainControl : public Platform::Component {
public:
    static constexpr const char* TypeName = "ZefaMainControl";
    // Bottom, horizontally centred.
    static constexpr int BannerAlignment = Platform::AdAlignment::Bottom | Platform::AdAlignment::HorizontalCenter;
    static constexpr float BannerPollSeconds = 2.0f;

    static ZefaMainControl* MainZefaControl() { return m_MainZefaControl; }

    void ShowIntersetial();
    void ShowRewardedVideo();
    void SetDelegates();

    // The rewarded-video log lines that every callback writes, the
    // controller's and each screen's alike. True for the reward-earned event.
    static bool LogRewardVideoEvent(Platform::Component& listener, Platform::AdEventKind kind,
                                    const Platform::AdError* error);

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void InitializeDelegate(bool success, const Platform::AdError* error);
    void BannerdDelegate(Platform::AdEventKind kind, const Platform::AdError* error);
    void InterstitialAdDelegate(Platform::AdEventKind kind, const Platform::AdError* error);
    void RewardVideoDelegate(Platform::AdEventKind kind, const Platform::AdError* error);
    Platform::Routine ShowBannerWhenReady();
    void Write(const std::string& line) const;

    bool isBannerShown = false;
    static inline ZefaMainControl* m_MainZefaControl = nullptr;
};
