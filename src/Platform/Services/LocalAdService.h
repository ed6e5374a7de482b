#pragma once
// The game's own advert provider: house adverts of the game's catalogue,
// drawn over the game (AdOverlay), so that every advert path runs offline
// and in tests.
//   banner        shown at the place its alignment flags give; stays up
//   interstitial  full screen, its close button after 2 seconds
//   rewarded      full screen with a 5-second countdown, then the reward
//                 earned, then the close button; the back key closes it
//                 early, which gives closed and no reward
// While a full-screen advert is up the game holds (HoldsTheGame) as when its
// window is away; the overlay still steps, draws and takes the pointer.
//
// Every outcome and event is queued and reaches its callback in the step of
// the next frame in which the game runs, never inside the call that caused
// it: so a callback always runs on the main loop, with the game running.
//
// Settings (`--ads`): fill (always loaded), none (never loaded), late:S
// (loaded from S seconds of game clock on), init-fails (the initialisation
// fails, nothing ever loads), errors (loaded, but every show ends in an error).

#include <optional>
#include <string_view>
#include <vector>

#include "Platform/Services/AdOverlay.h"
#include "Platform/Services/AdService.h"

namespace Platform {

class Engine;

enum class AdFill { Fill, None, Late, InitFails, Errors };

struct LocalAdSettings {
    AdFill fill = AdFill::Fill;
    // For Late: the game clock from which adverts are loaded.
    double loadedAt = 0.0;

    // "fill", "none", "late:S" (S seconds, 0 to 1000000), "init-fails",
    // "errors"; nothing for anything else.
    static std::optional<LocalAdSettings> Parse(std::string_view text);
};

class LocalAdService : public AdService {
public:
    static constexpr double CloseButtonSeconds = 2.0;
    static constexpr int RewardSeconds = 5;
    static constexpr int InitializationErrorCode = 1;
    static constexpr int ShowErrorCode = 2;

    LocalAdService(Engine& engine, LocalAdSettings settings);

    // The adverts the provider shows, one after another; none gives plain ones.
    void SetHouseAdverts(std::vector<HouseAdvert> adverts) { m_Adverts = std::move(adverts); }

    void Initialize() override;
    bool IsBannerLoaded() const override { return Loaded(); }
    void ShowBanner(int alignment) override;
    bool IsInterstitialLoaded() const override { return Loaded(); }
    void ShowInterstitial() override;
    bool IsRewardedVideoLoaded() const override { return Loaded(); }
    void ShowRewardedVideo() override;

    void Step(float frameTime) override;
    bool HoldsTheGame() const override { return m_Shown != FullScreen::None; }

    AdOverlay& Overlay() { return m_Overlay; }

private:
    enum class Channel { Initialization, Banner, Interstitial, RewardedVideo };
    enum class FullScreen { None, Interstitial, RewardedVideo };

    struct PendingEvent {
        Channel channel = Channel::Banner;
        AdEventKind kind = AdEventKind::Opened;
        bool success = true;
        std::optional<AdError> error;
    };

    bool Loaded() const;
    bool ShowFails(Channel channel);
    const HouseAdvert& NextAdvert();
    void Queue(Channel channel, AdEventKind kind, std::optional<AdError> error = std::nullopt);
    void DeliverPending();
    void Deliver(const PendingEvent& event);
    void StepFullScreen(float frameTime);
    void StepRewardedVideo();
    void Close();

    Engine& m_Engine;
    LocalAdSettings m_Settings;
    AdOverlay m_Overlay;
    std::vector<HouseAdvert> m_Adverts;
    HouseAdvert m_PlainAdvert;
    std::size_t m_NextAdvert = 0;
    bool m_Initialized = false;
    bool m_Succeeded = false;
    bool m_InitializationQueued = false;
    std::vector<PendingEvent> m_Pending;
    std::vector<PendingEvent> m_Delivering;
    FullScreen m_Shown = FullScreen::None;
    // Seconds of frame time the full-screen advert has been up.
    double m_ShownSeconds = 0.0;
    int m_CountdownShown = 0;
    bool m_RewardEarned = false;
};

}  // namespace Platform
