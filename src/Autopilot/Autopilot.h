#pragma once
// Plays the game as a finger would, for `brindle --autoplay` and the tests.
// It sits above the game like App/, and the game never includes it. It
// reads only what a player reads off the screen (which screen is up, where
// its buttons are drawn, where things stand on the track: ShownNames.h)
// and acts only through Platform::Input, fed by the headless backend every
// frame like a touch screen:
//   splash, loading   nothing to do but wait
//   start menu        a tap on play
//   level grid        a tap on the button of the level the player was on,
//                     after dragging the grid until it shows (LevelGrid.h)
//   pre-level screen  with shopping, first a round of the shops (ShopRound.h);
//                     then a tap in the lowest 30 % of the screen, away from its buttons
//   running           a drag steering around obstacles, toward waiting team mates
//                     and pickups and away from enemies (Steering.h)
//   at the finish     the finger lifts, then taps the goal where the camera shows it,
//                     in the upper 60 % of the screen
//   win / lose        the attempt is over; a tap on continue or retry
//   reward boxes      three boxes, then their continue
// Won or lost is what is shown: the win or the lose screen coming up.

#include <cstddef>
#include <optional>
#include <string_view>

#include "Autopilot/Finger.h"
#include "Autopilot/LevelGrid.h"
#include "Autopilot/ScreenView.h"
#include "Autopilot/ShopRound.h"
#include "Autopilot/Steering.h"
#include "Autopilot/Swipe.h"
#include "Autopilot/TrackView.h"
#include "Autopilot/VideoWatcher.h"
#include "Platform/Backends/Headless/LiveInput.h"

namespace Platform {
class Engine;
}

namespace Brindle {

struct AttemptEnd {
    bool won = false;
    // Game clock from the start tap to the frame the win or lose screen came up.
    double seconds = 0.0;
};

class Autopilot : public Platform::LiveInput {
public:
    // Human pace: a beat between seeing a screen and tapping it.
    static constexpr double ReactionSeconds = 0.4;
    // A button still shown this long after its tap is tapped again: the tap was lost.
    // Longer than the game's reload after a continue or a retry.
    static constexpr double ButtonRetrySeconds = 3.0;
    // The shot is tapped again this often while the runner waits at the finish.
    static constexpr double ShotRetrySeconds = 1.0;

    // Whether the player goes round the shops before each attempt, buying what his coins pay for.
    enum class Shopping { None, BeforeEachAttempt };

    explicit Autopilot(Platform::Engine& engine, Shopping shopping = Shopping::None);

    void Feed(Platform::Input& input, double frameClock) override;
    // Watch the video of every win and lose screen (--watch-videos).
    void WatchVideos() { m_Videos.WatchVideos(); }

    // Start taps made so far; an attempt is running from one until its screen comes up.
    int StartedAttempts() const { return m_StartedAttempts; }
    bool InAttempt() const { return m_InAttempt; }
    // Game clock of the frame the last start tap landed in.
    double AttemptStartClock() const { return m_StartClock; }
    // The attempt that has just ended, once.
    std::optional<AttemptEnd> TakeEndedAttempt();
    // The item just bought in a shop, once.
    std::optional<Purchase> TakePurchase() { return m_Shops.TakePurchase(); }

private:
    enum class Moment { Elsewhere, StartMenu, LevelGrid, PreLevel, Shop, Running, Won, Lost, RewardBoxes };

    Moment WhatIsShown() const;
    std::optional<std::size_t> ShopShown() const;
    void Decide(Moment moment, double clock, double frameClock);
    bool LeaveToVideos(Moment moment, double clock);
    void NoteScreenChange(Moment moment, double clock);
    void PickLevel(double clock);
    int LevelToPlay() const;
    void BeforeTheStart(double clock, double frameClock);
    void VisitShop(double clock);
    void TapToStart(double clock, double frameClock);
    void Run(double clock, float frameTime);
    void Steer(Platform::Vec3 runner, float frameTime);
    void Shoot(double clock);
    void OpenRewardBoxes(double clock);
    void TapButton(std::string_view screen, std::string_view button, double clock);
    void Tap(Platform::Vec2 pixels, double clock, int frames = 1);
    // A spot in the band [low, high] of the screen's height where no button takes the finger.
    std::optional<Platform::Vec2> FreeSpot(float low, float high) const;
    int ScreenWidth() const;
    int ScreenHeight() const;

    Platform::Engine& m_Engine;
    ScreenView m_Screens;
    TrackView m_Track;
    Steering m_Steering;
    Finger m_Finger;
    Swipe m_Swipe;
    LevelGrid m_Grid;
    Shopping m_Shopping;
    ShopRound m_Shops;
    VideoWatcher m_Videos;

    Moment m_Moment = Moment::Elsewhere;
    double m_NextTapClock = 0.0;
    int m_TapFramesLeft = 0;
    bool m_Dragging = false;
    std::optional<double> m_StartTapClock;
    int m_StartedAttempts = 0;
    bool m_InAttempt = false;
    double m_StartClock = 0.0;
    std::optional<double> m_AtFinishSince;
    int m_BoxesTapped = 0;
    std::size_t m_NextBox = 0;
    std::optional<AttemptEnd> m_Ended;
};

}  // namespace Brindle
