#pragma once
// An advert provider that always has a rewarded video ready, and a player
// who watches every one to its end: showing it raises opened, the reward and
// closed at once, as the service would over the seconds of the video.

#include "Platform/Services/AdService.h"

namespace BrindleTest {

class WatchedVideoAdService : public Platform::NoFillAdService {
public:
    bool IsRewardedVideoLoaded() const override { return true; }
    void ShowRewardedVideo() override {
        ++shown;
        RaiseRewardedVideoEvent(Platform::AdEventKind::Opened, nullptr);
        RaiseRewardedVideoEvent(Platform::AdEventKind::RewardEarned, nullptr);
        RaiseRewardedVideoEvent(Platform::AdEventKind::Closed, nullptr);
    }
    // A reward event of the video on screen, or one the service sends twice.
    void RaiseReward() { RaiseRewardedVideoEvent(Platform::AdEventKind::RewardEarned, nullptr); }

    int shown = 0;
};

}  // namespace BrindleTest
