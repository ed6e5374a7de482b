#include "Autopilot/Autopilot.h"

#include <algorithm>
#include <array>
#include <limits>
#include <utility>

#include "Autopilot/ShownNames.h"
#include "Platform/Core/Engine.h"
#include "Platform/Render/Camera.h"
#include "Platform/Services/PreferenceStore.h"

namespace Brindle {

namespace {
// Three of the nine reward boxes open, one per gold bar.
constexpr int BoxesToOpen = 3;
// The shot goes only from the upper 60 % of the screen: aim a little above that line.
constexpr float ShotLine = 0.45f;
// The joystick's base may creep this far toward an edge before the finger takes a new grip.
constexpr float GripMargin = 0.25f;
}  // namespace

Autopilot::Autopilot(Platform::Engine& engine, Shopping shopping)
    : m_Engine(engine), m_Screens(engine), m_Track(engine), m_Shopping(shopping), m_Videos(engine) {}

std::optional<AttemptEnd> Autopilot::TakeEndedAttempt() { return std::exchange(m_Ended, std::nullopt); }

void Autopilot::Feed(Platform::Input& input, double frameClock) {
    // The frame that ran last: what it showed is on the screen now.
    const double clock = m_Engine.GetTime().Clock();
    if (m_TapFramesLeft > 0 && --m_TapFramesLeft == 0) m_Finger.Lift();
    m_Screens.Look();
    const Moment moment = WhatIsShown();
    NoteScreenChange(moment, clock);
    if (m_Swipe.Going()) {
        m_Swipe.Step(m_Finger);
        // A look at where the swipe left things, a beat after it.
        m_NextTapClock = clock + ReactionSeconds;
    } else if (m_TapFramesLeft == 0 && !LeaveToVideos(moment, clock)) {
        Decide(moment, clock, frameClock);
    }
    m_Finger.Present(input);
}

Autopilot::Moment Autopilot::WhatIsShown() const {
    if (m_Screens.Shown(ShownNames::RewardScreen)) return Moment::RewardBoxes;
    if (m_Screens.Shown(ShownNames::WinScreen)) return Moment::Won;
    if (m_Screens.Shown(ShownNames::LoseScreen)) return Moment::Lost;
    if (ShopShown()) return Moment::Shop;
    if (m_Screens.Shown(ShownNames::LevelStartScreen)) return Moment::PreLevel;
    if (m_Screens.Shown(ShownNames::InGameScreen)) return Moment::Running;
    // The loading screen comes up over the grid.
    if (m_Screens.Shown(ShownNames::LoadingScreen)) return Moment::Elsewhere;
    if (m_Screens.Shown(ShownNames::LevelsScreen)) return Moment::LevelGrid;
    if (m_Screens.Shown(ShownNames::StartScreen)) return Moment::StartMenu;
    return Moment::Elsewhere;
}

std::optional<std::size_t> Autopilot::ShopShown() const {
    for (std::size_t shop = 0; shop < ShownNames::Shops.size(); ++shop)
        if (m_Screens.Shown(ShownNames::Shops[shop].screen)) return shop;
    return std::nullopt;
}

void Autopilot::NoteScreenChange(Moment moment, double clock) {
    if (moment == m_Moment) return;
    // The level has started when the start tap took the pre-level screen away.
    if (m_Moment == Moment::PreLevel && moment == Moment::Running && m_StartTapClock) {
        ++m_StartedAttempts;
        m_InAttempt = true;
        m_StartClock = *m_StartTapClock;
        m_Shops.NewAttempt();
    }
    if (m_Moment == Moment::Shop) m_Shops.Left();
    if (moment == Moment::Shop && m_Shopping == Shopping::BeforeEachAttempt) m_Shops.Entered(*ShopShown());
    if (m_InAttempt && (moment == Moment::Won || moment == Moment::Lost)) {
        m_Ended = AttemptEnd{moment == Moment::Won, clock - m_StartClock};
        m_InAttempt = false;
    }
    m_Moment = moment;
    m_NextTapClock = clock + ReactionSeconds;
    m_StartTapClock.reset();
    m_AtFinishSince.reset();
    m_BoxesTapped = 0;
    m_NextBox = 0;
    m_Dragging = false;
    m_TapFramesLeft = 0;
    m_Swipe.Stop();
    m_Finger.Lift();
}

void Autopilot::Decide(Moment moment, double clock, double frameClock) {
    switch (moment) {
        case Moment::StartMenu:
            TapButton(ShownNames::StartScreen, ShownNames::StartPlay, clock);
            break;
        case Moment::LevelGrid:
            PickLevel(clock);
            break;
        case Moment::PreLevel:
            BeforeTheStart(clock, frameClock);
            break;
        case Moment::Shop:
            VisitShop(clock);
            break;
        case Moment::Running:
            Run(clock, static_cast<float>(frameClock - clock));
            break;
        case Moment::Won:
            TapButton(ShownNames::WinScreen, ShownNames::WinContinue, clock);
            break;
        case Moment::Lost:
            TapButton(ShownNames::LoseScreen, ShownNames::LoseRetry, clock);
            break;
        case Moment::RewardBoxes:
            OpenRewardBoxes(clock);
            break;
        case Moment::Elsewhere:
            break;
    }
}

void Autopilot::PickLevel(double clock) {
    if (clock < m_NextTapClock) return;
    const LevelGrid::Move move = m_Grid.Next(m_Screens, LevelToPlay());
    if (move.tap) {
        Tap(*move.tap, clock);
        m_NextTapClock = clock + ButtonRetrySeconds;
    } else if (move.drag) {
        m_Swipe.Begin(m_Finger, move.drag->from, move.drag->to);
    }
}

// The grid counts from 1; a stored level below it is the first, one past every number the furthest.
int Autopilot::LevelToPlay() const {
    const int stored = m_Engine.Preferences().GetInt(ShownNames::LevelPlayedKey, 0);
    return std::clamp(stored, 0, std::numeric_limits<int>::max() - 1) + 1;
}

void Autopilot::BeforeTheStart(double clock, double frameClock) {
    if (m_Shopping == Shopping::BeforeEachAttempt)
        if (const std::optional<std::string_view> card = m_Shops.NextCard())
            return TapButton(ShownNames::LevelStartScreen, *card, clock);
    TapToStart(clock, frameClock);
}

void Autopilot::VisitShop(double clock) {
    if (clock < m_NextTapClock) return;
    const std::optional<ShopRound::Tap> tap = m_Shops.Decide(m_Screens);
    if (!tap) return;
    Tap(tap->at, clock);
    if (tap->leaving) m_NextTapClock = clock + ButtonRetrySeconds;
}

// An advert on the screen, or a video to ask for first, is the watcher's (VideoWatcher.h).
bool Autopilot::LeaveToVideos(Moment moment, double clock) {
    const bool won = moment == Moment::Won;
    const std::string_view screen = won ? ShownNames::WinScreen : moment == Moment::Lost ? ShownNames::LoseScreen : "";
    const VideoWatcher::Turn turn = m_Videos.Look(
        m_Screens, screen, won ? VideoWatcher::WinVideoButton : VideoWatcher::LoseVideoButton, clock, ReactionSeconds);
    // The watcher's taps leave the autopilot's own beat where it was.
    if (turn.tap) {
        const double next = m_NextTapClock;
        Tap(*turn.tap, clock);
        m_NextTapClock = next;
    }
    return turn.busy;
}

// Below the 30 % line, and not on one of the screen's buttons, which the lifting finger would click.
void Autopilot::TapToStart(double clock, double frameClock) {
    if (clock < m_NextTapClock) return;
    const std::optional<Platform::Vec2> spot = FreeSpot(0.05f, 0.28f);
    if (!spot) return;
    Tap(*spot, clock);
    m_StartTapClock = frameClock;
}

void Autopilot::Run(double clock, float frameTime) {
    m_Track.Look(m_Screens.Roots());
    const std::optional<Platform::Vec3> runner = m_Track.Runner();
    const std::optional<float> finishZ = m_Track.FinishZ();
    if (!runner || !finishZ) return;
    if (runner->z >= *finishZ)
        Shoot(clock);
    else
        Steer(*runner, frameTime);
}

void Autopilot::Steer(Platform::Vec3 runner, float frameTime) {
    const float width = static_cast<float>(ScreenWidth());
    if (!m_Dragging) {
        const std::optional<Platform::Vec2> grip = FreeSpot(0.12f, 0.3f);
        if (!grip) return;
        m_Finger.Down(*grip);
        m_Steering.PlaceBase(*grip);
        m_Dragging = true;
        return;
    }
    const float baseX = m_Steering.Base().x;
    if (baseX < GripMargin * width || baseX > (1.0f - GripMargin) * width) {
        m_Finger.Lift();
        m_Dragging = false;
        return;
    }
    const float lane = Steering::ChooseLane(m_Track);
    m_Finger.MoveTo(m_Steering.FingerFor(Steering::Deflection(runner.x, lane), ScreenWidth(), frameTime));
}

// The runner has stopped at the finish line and turns to the goal: lift, look, tap the goal.
void Autopilot::Shoot(double clock) {
    if (m_Dragging) {
        m_Finger.Lift();
        m_Dragging = false;
    }
    if (!m_AtFinishSince) m_AtFinishSince = clock;
    if (clock - *m_AtFinishSince < ReactionSeconds || clock < m_NextTapClock) return;
    const float width = static_cast<float>(ScreenWidth());
    const float height = static_cast<float>(ScreenHeight());
    Platform::Vec2 aim{0.5f * width, 0.7f * height};
    if (m_Track.Camera() && m_Track.Goal()) {
        const Platform::Vec3 onScreen = m_Track.Camera()->WorldToScreenPoint(*m_Track.Goal());
        if (onScreen.z > 0.0f) aim = {onScreen.x, onScreen.y};
    }
    aim.x = std::clamp(aim.x, 0.05f * width, 0.95f * width);
    aim.y = std::clamp(aim.y, ShotLine * height, 0.95f * height);
    // A button drawn over the goal would take the tap: try a little lower, still above the line.
    for (int step = 0; step < 8 && !m_Screens.Free(aim); ++step)
        aim.y = std::max(ShotLine * height, aim.y - 0.04f * height);
    Tap(aim, clock, 2);
    m_NextTapClock = clock + ShotRetrySeconds;
}

void Autopilot::OpenRewardBoxes(double clock) {
    if (m_BoxesTapped >= BoxesToOpen) {
        TapButton(ShownNames::RewardScreen, ShownNames::RewardContinue, clock);
        return;
    }
    if (clock < m_NextTapClock) return;
    for (; m_NextBox < ShownNames::RewardBoxes.size(); ++m_NextBox) {
        const std::optional<Platform::Vec2> box =
            m_Screens.TapPoint(ShownNames::RewardScreen, ShownNames::RewardBoxes[m_NextBox]);
        if (!box) continue;
        Tap(*box, clock);
        ++m_NextBox;
        ++m_BoxesTapped;
        return;
    }
}

// Tapped again a moment later while the screen stays: a tap that landed early is not lost.
void Autopilot::TapButton(std::string_view screen, std::string_view button, double clock) {
    if (clock < m_NextTapClock) return;
    if (const std::optional<Platform::Vec2> point = m_Screens.TapPoint(screen, button)) {
        Tap(*point, clock);
        m_NextTapClock = clock + ButtonRetrySeconds;
    }
}

void Autopilot::Tap(Platform::Vec2 pixels, double clock, int frames) {
    m_Finger.Down(pixels);
    m_TapFramesLeft = frames;
    m_NextTapClock = clock + ReactionSeconds;
}

std::optional<Platform::Vec2> Autopilot::FreeSpot(float low, float high) const {
    static constexpr std::array across{0.5f, 0.35f, 0.65f, 0.2f, 0.8f};
    const float width = static_cast<float>(ScreenWidth());
    const float height = static_cast<float>(ScreenHeight());
    for (int row = 0; row < 4; ++row) {
        const float y = (high + (low - high) * static_cast<float>(row) / 3.0f) * height;
        for (float x : across)
            if (m_Screens.Free({x * width, y})) return Platform::Vec2{x * width, y};
    }
    return std::nullopt;
}

int Autopilot::ScreenWidth() const { return m_Engine.GetInput().ScreenWidth(); }
int Autopilot::ScreenHeight() const { return m_Engine.GetInput().ScreenHeight(); }

}  // namespace Brindle
