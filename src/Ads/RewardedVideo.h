#pragma once
// The rewarded-video request that every screen offering a video shares:
//   - RequestAd: the screen registers its own rewarded-video callback, which
//     replaces whichever one was registered before; only the reward-earned
//     event grants, through the screen's SeenVideo1;
//   - the video button (after the screen's own click): without internet the
//     no-network message shows and the screen's "HideNetworkErrorDelayed"
//     hides it 3 seconds later; otherwise the screen registers again, so the
//     reward reaches the screen whose button was pressed, and a loaded video
//     is shown. No video loaded: nothing more happens.
// A screen forgets its callback when it goes (Forget in its OnDestroy).
//
// One video pays at most once: the button's request arms one reward for the
// video it shows, and the first reward-earned event of that video takes it,
// whether it comes before or after the closed event; a repeated reward event
// finds nothing to take, and an error ends the video unpaid. A registration
// that showed no video (the screen's start) arms nothing.

#include <functional>

#include "Platform/Core/Component.h"

namespace Dunro::Brindle::Data {
class DataStorage;
}

namespace RewardedVideo {

inline constexpr float NoNetworkMessageSeconds = 3.0f;

void RequestAd(Platform::Component& screen, std::function<void()> seenVideo);
// The button's part after the click.
void Request(Platform::Component& screen, const Dunro::Brindle::Data::DataStorage* store,
             std::function<void()> seenVideo);
// Shows UIControl.Current.m_NoNetworkUI and schedules the screen's "HideNetworkErrorDelayed".
void ShowNoNetworkMessage(Platform::Component& screen);
// Hides UIControl.Current.m_NoNetworkUI.
void HideNetworkError();
void Forget(Platform::Component& screen);

}  // namespace RewardedVideo
