/*
 * Keeps one callback with its owner for each kind of event and passes on what a provider reports.
 * The outcome of the initialisation is stored as well, so it can be told to a callback that
 * registers late. Advert events are not stored: one raised while its slot is empty is lost.
 */
#include "Platform/Services/AdService.h"

#include <utility>

namespace Platform {

std::string_view AdEventName(AdEventKind kind) {
    switch (kind) {
        case AdEventKind::Error:
            return "Error";
        case AdEventKind::Opened:
            return "Opened";
        case AdEventKind::Closed:
            return "Closed";
        case AdEventKind::RewardEarned:
            return "RewardEarned";
    }
    // Reached only by a value outside the enumeration, such as a number cast to it.
    return "Unknown";
}

std::string AdError::ToString() const { return std::to_string(code) + ": " + message; }

void AdService::SetInitializationCallback(InitializationCallback callback, const void* owner) {
    // Stored before the call below, so the callback stays registered and also hears a later
    // FinishInitialization.
    m_Initialization = {std::move(callback), owner};
    if (m_Initialized && m_Initialization.callback)
        m_Initialization.callback(m_InitializationSucceeded,
                                  m_HasInitializationError ? &m_InitializationError : nullptr);
}

void AdService::SetBannerCallback(EventCallback callback, const void* owner) {
    m_Banner = {std::move(callback), owner};
}

void AdService::SetInterstitialCallback(EventCallback callback, const void* owner) {
    m_Interstitial = {std::move(callback), owner};
}

void AdService::SetRewardedVideoCallback(EventCallback callback, const void* owner) {
    m_RewardedVideo = {std::move(callback), owner};
}

void AdService::ForgetCallbacksOf(const void* owner) {
    // A slot without an owner holds null, so a null argument would match it and drop callbacks
    // registered without one.
    if (!owner) return;
    if (m_Initialization.owner == owner) m_Initialization = {};
    if (m_Banner.owner == owner) m_Banner = {};
    if (m_Interstitial.owner == owner) m_Interstitial = {};
    if (m_RewardedVideo.owner == owner) m_RewardedVideo = {};
}

void AdService::FinishInitialization(bool success, const AdError* error) {
    m_Initialized = true;
    m_InitializationSucceeded = success;
    m_HasInitializationError = error != nullptr;
    // A copy, because the caller's error need not outlive this call while a late registration
    // still needs it. Everything is stored before the callback runs, so the state it finds is
    // already complete.
    m_InitializationError = error ? *error : AdError{};
    if (m_Initialization.callback) m_Initialization.callback(success, error);
}

void AdService::RaiseBannerEvent(AdEventKind kind, const AdError* error) const {
    if (m_Banner.callback) m_Banner.callback(kind, error);
}

void AdService::RaiseInterstitialEvent(AdEventKind kind, const AdError* error) const {
    if (m_Interstitial.callback) m_Interstitial.callback(kind, error);
}

void AdService::RaiseRewardedVideoEvent(AdEventKind kind, const AdError* error) const {
    // A copy: the callback may register another one while it runs.
    if (EventCallback callback = m_RewardedVideo.callback) callback(kind, error);
}

}  // namespace Platform
