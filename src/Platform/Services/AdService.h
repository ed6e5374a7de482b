#pragma once
// The advertising service as the game sees it: initialisation, a banner,
// interstitials and rewarded videos, each with one event callback. The
// service holds one callback of each kind; a registration replaces the one
// before it. Callbacks run on the engine's main loop.
//
// A callback belongs to an owner (the component that registered it): when
// the owner goes, ForgetCallbacksOf drops what it registered, so an advert
// event after a scene reload can never reach a destroyed screen.
//
// Providers: LocalAdService (LocalAdService.h), the game's own adverts drawn
// over the game, and NoFillAdService, which starts and never has a banner,
// an interstitial or a rewarded video to show (`--ads none` is LocalAdService's
// own setting of that).

#include <functional>
#include <string>
#include <string_view>

namespace Platform {

enum class AdEventKind { Error = -1, Opened = 1001, Closed = 1002, RewardEarned = 2001 };

// The event kind's name, as the advert logs print it.
std::string_view AdEventName(AdEventKind kind);

struct AdError {
    int code = 0;
    std::string message;

    // "code: message", the text form the advert logs print.
    std::string ToString() const;
};

// Banner alignment flags.
namespace AdAlignment {
inline constexpr int Left = 1;
inline constexpr int HorizontalCenter = 2;
inline constexpr int Right = 4;
inline constexpr int Top = 8;
inline constexpr int VerticalCenter = 16;
inline constexpr int Bottom = 32;
}  // namespace AdAlignment

class AdService {
public:
    // The error is null when there is none.
    using InitializationCallback = std::function<void(bool success, const AdError* error)>;
    using EventCallback = std::function<void(AdEventKind kind, const AdError* error)>;

    virtual ~AdService() = default;

    virtual void Initialize() = 0;
    // A callback registered after the initialisation has finished hears its
    // outcome at once: the outcome is not lost to the order of the two calls.
    void SetInitializationCallback(InitializationCallback callback, const void* owner);
    void SetBannerCallback(EventCallback callback, const void* owner);
    void SetInterstitialCallback(EventCallback callback, const void* owner);
    void SetRewardedVideoCallback(EventCallback callback, const void* owner);
    // Drops every callback that `owner` registered.
    void ForgetCallbacksOf(const void* owner);
    // Whose rewarded-video callback is registered now; null for none.
    const void* RewardedVideoOwner() const { return m_RewardedVideo.owner; }

    virtual bool IsBannerLoaded() const = 0;
    virtual void ShowBanner(int alignment) = 0;
    virtual bool IsInterstitialLoaded() const = 0;
    virtual void ShowInterstitial() = 0;
    virtual bool IsRewardedVideoLoaded() const = 0;
    virtual void ShowRewardedVideo() = 0;

    // Engine side: once a frame, held or not, with the frame's time.
    virtual void Step(float /*frameTime*/) {}
    // A full-screen advert is up: the game holds as when its window is away.
    virtual bool HoldsTheGame() const { return false; }

protected:
    // Provider side: the outcome of Initialize, and the events of the adverts.
    void FinishInitialization(bool success, const AdError* error);
    void RaiseBannerEvent(AdEventKind kind, const AdError* error) const;
    void RaiseInterstitialEvent(AdEventKind kind, const AdError* error) const;
    void RaiseRewardedVideoEvent(AdEventKind kind, const AdError* error) const;

private:
    template <class Callback>
    struct Slot {
        Callback callback;
        const void* owner = nullptr;
    };

    Slot<InitializationCallback> m_Initialization;
    Slot<EventCallback> m_Banner;
    Slot<EventCallback> m_Interstitial;
    Slot<EventCallback> m_RewardedVideo;
    bool m_Initialized = false;
    bool m_InitializationSucceeded = false;
    AdError m_InitializationError;
    bool m_HasInitializationError = false;
};

class NoFillAdService : public AdService {
public:
    void Initialize() override { FinishInitialization(true, nullptr); }
    bool IsBannerLoaded() const override { return false; }
    void ShowBanner(int) override {}
    bool IsInterstitialLoaded() const override { return false; }
    void ShowInterstitial() override {}
    bool IsRewardedVideoLoaded() const override { return false; }
    void ShowRewardedVideo() override {}
};

}  // namespace Platform
