/*
 * Plays the part of an advert provider with the game's own adverts, following a setting that
 * decides whether they load, load late or fail. Initialize and the Show calls do not call back
 * directly: they queue events, and Step delivers them while no full-screen advert holds the game.
 * While one does, Step runs its clock, countdown and closing instead. The service counts as
 * initialised only once that event is delivered, so adverts are not loaded before a Step has
 * followed Initialize.
 */
#include "Platform/Services/LocalAdService.h"

#include <charconv>
#include <cmath>
#include <utility>

#include "Platform/Core/Engine.h"

namespace Platform {

namespace {

constexpr double LatestLoad = 1000000.0;

std::optional<double> ParseSeconds(std::string_view text) {
    double seconds = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
    // The whole text must be a number: "12.5" passes, "12s" and an empty text do not. from_chars
    // also accepts "inf" and "nan", and a NaN would slip through both range comparisons below.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(seconds)) return std::nullopt;
    if (seconds < 0.0 || seconds > LatestLoad) return std::nullopt;
    return seconds;
}

}  // namespace

// Takes the four fixed words or "late:" with a number of seconds: "late:12.5" loads once the clock
// reaches 12.5. Anything else gives no settings.
std::optional<LocalAdSettings> LocalAdSettings::Parse(std::string_view text) {
    if (text == "fill") return LocalAdSettings{AdFill::Fill, 0.0};
    if (text == "none") return LocalAdSettings{AdFill::None, 0.0};
    if (text == "init-fails") return LocalAdSettings{AdFill::InitFails, 0.0};
    if (text == "errors") return LocalAdSettings{AdFill::Errors, 0.0};
    constexpr std::string_view Late = "late:";
    if (!text.starts_with(Late)) return std::nullopt;
    const std::optional<double> seconds = ParseSeconds(text.substr(Late.size()));
    if (!seconds) return std::nullopt;
    return LocalAdSettings{AdFill::Late, *seconds};
}

LocalAdService::LocalAdService(Engine& engine, LocalAdSettings settings)
    : m_Engine(engine), m_Settings(settings), m_Overlay(engine) {
    m_Pending.reserve(16);
    m_Delivering.reserve(16);
}

// A second initialisation changes nothing: a callback registered after the
// first has finished hears its outcome at once (AdService).
void LocalAdService::Initialize() {
    // The queued flag covers the time until delivery and the initialised flag the time after it. A
    // failed start sets the latter too, so it is not tried again.
    if (m_Initialized || m_InitializationQueued) return;
    m_InitializationQueued = true;
    if (m_Settings.fill == AdFill::InitFails)
        Queue(Channel::Initialization, AdEventKind::Error,
              AdError{InitializationErrorCode, "the advert service could not start"});
    else
        Queue(Channel::Initialization, AdEventKind::Opened);
}

bool LocalAdService::Loaded() const {
    if (!m_Initialized || !m_Succeeded) return false;
    switch (m_Settings.fill) {
        case AdFill::Fill:
        // Counts as loaded so that the game goes on to show the advert; ShowFails then turns the
        // show into an error.
        case AdFill::Errors:
            return true;
        case AdFill::Late:
            return m_Engine.GetTime().Clock() >= m_Settings.loadedAt;
        case AdFill::None:
        case AdFill::InitFails:
            return false;
    }
    return false;
}

// Not loaded, the errors setting, or a full-screen advert up already: the
// show ends in an error event and nothing is drawn.
bool LocalAdService::ShowFails(Channel channel) {
    const char* why = nullptr;
    if (!Loaded())
        why = "no advert is loaded";
    else if (m_Settings.fill == AdFill::Errors)
        why = "the advert could not be shown";
    else if (channel != Channel::Banner && m_Shown != FullScreen::None)
        why = "another advert is on the screen";
    if (!why) return false;
    Queue(channel, AdEventKind::Error, AdError{ShowErrorCode, why});
    return true;
}

const HouseAdvert& LocalAdService::NextAdvert() {
    if (m_Adverts.empty()) return m_PlainAdvert;
    // The counter goes round the list: with three adverts the picks are 0, 1, 2, 0. A show that
    // fails returns before this call and uses up no turn.
    const HouseAdvert& advert = m_Adverts[m_NextAdvert % m_Adverts.size()];
    ++m_NextAdvert;
    return advert;
}

void LocalAdService::ShowBanner(int alignment) {
    if (ShowFails(Channel::Banner)) return;
    m_Overlay.ShowBanner(alignment, NextAdvert());
    Queue(Channel::Banner, AdEventKind::Opened);
}

void LocalAdService::ShowInterstitial() {
    if (ShowFails(Channel::Interstitial)) return;
    m_Overlay.ShowInterstitial(NextAdvert());
    m_Shown = FullScreen::Interstitial;
    m_ShownSeconds = 0.0;
    Queue(Channel::Interstitial, AdEventKind::Opened);
}

void LocalAdService::ShowRewardedVideo() {
    if (ShowFails(Channel::RewardedVideo)) return;
    m_Overlay.ShowRewardedVideo(NextAdvert(), RewardSeconds);
    m_Shown = FullScreen::RewardedVideo;
    m_ShownSeconds = 0.0;
    m_CountdownShown = RewardSeconds;
    m_RewardEarned = false;
    // Delivered after the advert has closed, so a video watched to its end brings Opened,
    // RewardEarned and Closed in that order in one step.
    Queue(Channel::RewardedVideo, AdEventKind::Opened);
}

// While a full-screen advert is up only it moves; the events reach the game
// once it runs again.
void LocalAdService::Step(float frameTime) {
    m_Overlay.Step();
    if (HoldsTheGame())
        StepFullScreen(frameTime);
    else
        DeliverPending();
}

void LocalAdService::StepFullScreen(float frameTime) {
    m_ShownSeconds += static_cast<double>(frameTime);
    const bool backKey = m_Engine.GetInput().KeyDown(Key::Escape);
    // The back key closes a rewarded video at any time, and before the countdown ends that means
    // Closed without RewardEarned. An interstitial ignores the key and waits for its button.
    if (m_Overlay.TakeCloseClick() || (backKey && m_Shown == FullScreen::RewardedVideo)) return Close();
    if (m_Shown == FullScreen::Interstitial) {
        // The small allowance keeps rounding in the summed frame times from delaying the button by
        // a frame.
        if (!m_Overlay.CloseButtonShown() && m_ShownSeconds >= CloseButtonSeconds - 1e-9) m_Overlay.ShowCloseButton();
        return;
    }
    StepRewardedVideo();
}

// The countdown in whole seconds left; at its end the reward, then the close button.
void LocalAdService::StepRewardedVideo() {
    if (m_RewardEarned) return;
    // Rounded up, so 3.2 seconds left reads 4 and zero comes only at the end. The allowance keeps
    // a sum that falls a hair short, such as 2.0000000005 left, from reading 3.
    const int left = static_cast<int>(std::ceil(static_cast<double>(RewardSeconds) - m_ShownSeconds - 1e-9));
    if (left > 0) {
        if (left != m_CountdownShown) m_Overlay.SetCountdown(left);
        m_CountdownShown = left;
        return;
    }
    // The advert stays up until it is closed and this method runs each step, so the flag keeps the
    // reward from being queued twice.
    m_RewardEarned = true;
    m_Overlay.ShowRewardEarned();
    m_Overlay.ShowCloseButton();
    Queue(Channel::RewardedVideo, AdEventKind::RewardEarned);
}

void LocalAdService::Close() {
    // Chosen before m_Shown is cleared below, as it tells which callback hears the closing.
    const Channel channel = m_Shown == FullScreen::Interstitial ? Channel::Interstitial : Channel::RewardedVideo;
    m_Overlay.HideFullScreen();
    m_Shown = FullScreen::None;
    Queue(channel, AdEventKind::Closed);
}

void LocalAdService::Queue(Channel channel, AdEventKind kind, std::optional<AdError> error) {
    PendingEvent event;
    event.channel = channel;
    event.kind = kind;
    event.success = kind != AdEventKind::Error;
    event.error = std::move(error);
    m_Pending.push_back(std::move(event));
}

// In the order they came; what a callback raises waits for the next step.
void LocalAdService::DeliverPending() {
    if (m_Pending.empty()) return;
    // Callbacks may show another advert and so add to m_Pending; the swap keeps the list being
    // walked unchanged. Clearing it afterwards leaves its storage for the next swap.
    m_Delivering.swap(m_Pending);
    for (const PendingEvent& event : m_Delivering) Deliver(event);
    m_Delivering.clear();
}

void LocalAdService::Deliver(const PendingEvent& event) {
    // Points into the queued event, which is cleared after delivery, so a callback that needs the
    // error later must copy it.
    const AdError* error = event.error ? &*event.error : nullptr;
    switch (event.channel) {
        case Channel::Initialization:
            // Set before the callback runs, so it can already ask what is loaded or show an
            // advert.
            m_Initialized = true;
            m_InitializationQueued = false;
            m_Succeeded = event.success;
            FinishInitialization(event.success, error);
            break;
        case Channel::Banner:
            RaiseBannerEvent(event.kind, error);
            break;
        case Channel::Interstitial:
            RaiseInterstitialEvent(event.kind, error);
            break;
        case Channel::RewardedVideo:
            RaiseRewardedVideoEvent(event.kind, error);
            break;
    }
}

}  // namespace Platform
