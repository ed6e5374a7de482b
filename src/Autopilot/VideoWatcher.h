#pragma once
// The autopilot's part with the adverts, as a player's:
//   - a full-screen advert on the screen (an interstitial, or a video it
//     asked for) is sat through to its close button, which it taps;
//   - told to watch videos (--watch-videos), it taps a result screen's
//     video button first: +100 on the win screen, skip on the lose screen.
//     After a skip that paid it waits on the lose screen for the win screen
//     the skip brings, instead of retrying.
// It finds the advert and its close button by their names among the shown
// canvases, as it finds a screen's buttons, and taps through the autopilot's
// finger. While the advert is up the game clock stands still, so it counts
// frames there.

#include <optional>
#include <string_view>

#include "Platform/Math/Math.h"

namespace Platform {
class Button;
class Engine;
class GameObject;
}  // namespace Platform

namespace Brindle {

class ScreenView;

class VideoWatcher {
public:
    // The video buttons, by object name below their screen's root.
    static constexpr std::string_view WinVideoButton = "WatchVideo";
    static constexpr std::string_view LoseVideoButton = "Skip";
    // A tap is a frame down and a frame up: the click comes in the second.
    static constexpr int TapFrames = 2;
    // A video button tapped without an advert the frame after its click had none to show.
    static constexpr int NoAdvertFrames = 1;
    // A close button still shown this many frames after its tap is tapped again.
    static constexpr int CloseRetryFrames = 30;

    explicit VideoWatcher(Platform::Engine& engine) : m_Engine(engine) {}

    void WatchVideos() { m_WatchVideos = true; }

    // This frame's turn. `screen` is the result screen shown, with its video
    // button, or empty for any other moment. Busy: the autopilot leaves the
    // screen alone this frame.
    struct Turn {
        bool busy = false;
        std::optional<Platform::Vec2> tap;
    };
    Turn Look(const ScreenView& screens, std::string_view screen, std::string_view videoButton, double clock,
              double reactionSeconds);

    // Videos sat through to their close button.
    int VideosWatched() const { return m_VideosWatched; }

private:
    enum class Stage { Idle, Before, Asked, Done };

    Turn SitThrough();
    Turn AskForVideo(const ScreenView& screens, std::string_view screen, std::string_view videoButton, double clock,
                     double reactionSeconds);
    const Platform::GameObject* ShownCanvas(std::string_view name) const;
    const Platform::Button* ShownButton(std::string_view name) const;

    Platform::Engine& m_Engine;
    bool m_WatchVideos = false;
    Stage m_Stage = Stage::Idle;
    std::string_view m_Screen;
    double m_ShownSince = 0.0;
    int m_FramesSinceAsked = 0;
    int m_FramesSinceCloseTap = CloseRetryFrames;
    bool m_SatThrough = false;
    bool m_InAdvert = false;
    int m_VideosWatched = 0;
};

}  // namespace Brindle
