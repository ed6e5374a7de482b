#include "App/GameApp.h"

#include <cstdio>
#include <ostream>
#include <string>

#include "App/GameTypes.h"
#include "App/StopSignal.h"
#include "Autopilot/Autopilot.h"
#include "Data/DataStorage.h"
#include "Gameplay/GameControl.h"
#include "Gameplay/Player.h"
#include "Platform/Backends/Headless/HeadlessBackend.h"
#include "Platform/Backends/Headless/TimelinePlayer.h"
#include "Platform/Content/PlatformTypes.h"
#include "Platform/Core/Engine.h"

namespace Brindle {

GameApp::GameApp(RunOptions options, std::ostream& out, std::ostream& err)
    : m_Options(std::move(options)), m_Out(out), m_Err(err) {}

namespace {

using Dunro::Brindle::Gameplay::GameControl;
using Dunro::Brindle::Gameplay::Player;

// An attempt that shows neither the win nor the lose screen this long after the
// last one (or the start) is stuck: a level is at most a minute of running.
constexpr double StuckSeconds = 600.0;

// The level number shown to the player now: the stored index, counted from 1.
int LevelShown() {
    const GameControl* flow = GameControl::Current();
    return flow && flow->m_DataStorage ? flow->m_DataStorage->LevelNumber + 1 : 0;
}

}  // namespace

int GameApp::Run() {
    if (m_Options.checkContent) return CheckContent();
    return m_Options.autoplay ? Autoplay() : Play();
}

// Loads everything once, as a content author's check; touches no preferences.
// Only the first error is printed: the later ones mostly repeat it.
int GameApp::CheckContent() {
    Platform::EngineSettings settings = EngineSettingsFor(false);
    settings.echoLog = false;
    Platform::Engine engine(settings);
    RegisterTypes(engine);
    if (const std::optional<std::string> error = engine.Content().CheckAll(m_Options.firstScene)) {
        m_Err << "error: " << *error << "\n";
        return 1;
    }
    m_Out << "content ok\n";
    return 0;
}

int GameApp::Play() {
    if (!m_Options.headless) m_Err << "brindle: the window is not built yet; running headless\n";
    // A bad timeline stops the run before the engine touches the preferences.
    std::optional<Platform::InputTimeline> timeline = LoadTimeline();
    if (!timeline) return 1;
    StopSignal::Install();
    Platform::Engine engine(EngineSettingsFor(true));
    RegisterTypes(engine);
    ApplyPlatformOverrides(engine);
    // The backend first: the first scene's objects may read the screen size as they are made.
    Platform::HeadlessBackend backend(engine, m_Options.frameTime, std::move(*timeline));
    if (!StartScene(engine)) return 1;
    RunFrames(engine, backend);
    ReportTimeline(engine, backend);
    engine.Shutdown();
    PrintSummary(engine, backend);
    return 0;
}

bool GameApp::StartScene(Platform::Engine& engine) const {
    if (!engine.Scenes().LoadNow(m_Options.firstScene)) {
        m_Err << "brindle: the first scene \"" << m_Options.firstScene << "\" did not load\n";
        return false;
    }
    engine.GetLog().Info("App", "running scene \"" + m_Options.firstScene + "\"");
    return true;
}

// The progress is the player's own: the game saves it as it would for him, and a
// stop signal ends the run in order between two frames.
int GameApp::Autoplay() {
    StopSignal::Install();
    Platform::Engine engine(EngineSettingsFor(true));
    RegisterTypes(engine);
    ApplyPlatformOverrides(engine);
    Platform::HeadlessBackend backend(engine, m_Options.frameTime);
    Autopilot autopilot(engine);
    backend.SetLiveInput(&autopilot);
    if (!StartScene(engine)) return 1;
    int passed = 0;
    int failed = 0;
    while (passed + failed < *m_Options.autoplay) {
        if (StopSignal::Requested() || engine.App().QuitRequested()) break;
        const AttemptOutcome outcome = PlayAttempt(engine, backend, autopilot);
        if (outcome == AttemptOutcome::Won)
            ++passed;
        else
            ++failed;
        // A stuck attempt would stay stuck: the rest are not played.
        if (outcome != AttemptOutcome::Won && outcome != AttemptOutcome::Lost) break;
    }
    engine.Shutdown();
    m_Out << passed << " passed, " << failed << " failed\n";
    m_Out.flush();
    return failed == 0 && passed == *m_Options.autoplay ? 0 : 1;
}

// Frames until the win or the lose screen comes up. An attempt that never ends is
// reported as lost, with the reason on the log.
GameApp::AttemptOutcome GameApp::PlayAttempt(Platform::Engine& engine, Platform::HeadlessBackend& backend,
                                             Autopilot& autopilot) {
    const double since = engine.GetTime().Clock();
    const int startedBefore = autopilot.StartedAttempts();
    int levelShown = LevelShown();
    while (!StopSignal::Requested() && !engine.App().QuitRequested()) {
        backend.RunFrame();
        if (autopilot.StartedAttempts() == startedBefore) levelShown = LevelShown();
        if (const std::optional<AttemptEnd> end = autopilot.TakeEndedAttempt()) {
            ReportAttempt(end->won, end->seconds, levelShown);
            return end->won ? AttemptOutcome::Won : AttemptOutcome::Lost;
        }
        if (engine.GetTime().Clock() - since > StuckSeconds) {
            engine.GetLog().Error("App", "autoplay: no win or lose screen within " +
                                             std::to_string(static_cast<int>(StuckSeconds)) + " s of game clock");
            const bool started = autopilot.StartedAttempts() > startedBefore;
            ReportAttempt(false, started ? engine.GetTime().Clock() - autopilot.AttemptStartClock() : 0.0, levelShown);
            return AttemptOutcome::Stuck;
        }
    }
    return AttemptOutcome::Stopped;
}

void GameApp::ReportAttempt(bool won, double seconds, int levelShown) const {
    const GameControl* flow = GameControl::Current();
    const Player* runner = Player::CurrentPlayer();
    const int coins = flow && flow->m_DataStorage ? flow->m_DataStorage->LevelCoin : 0;
    char line[160];
    std::snprintf(line, sizeof line, "level %d: %s coins=%d lives=%d squad=%d seconds=%.2f\n", levelShown,
                  won ? "won" : "lost", coins, runner ? runner->m_PlayerLife : 0,
                  runner ? runner->m_TeamMateCounter : 0, seconds);
    m_Out << line;
    m_Out.flush();
}

std::optional<Platform::InputTimeline> GameApp::LoadTimeline() {
    if (m_Options.inputFile.empty()) return Platform::InputTimeline();
    std::string error;
    std::optional<Platform::InputTimeline> timeline = Platform::InputTimeline::LoadFile(m_Options.inputFile, error);
    if (!timeline) m_Err << "error: " << error << "\n";
    return timeline;
}

Platform::EngineSettings GameApp::EngineSettingsFor(bool keepPreferences) const {
    Platform::EngineSettings settings;
    settings.seed = m_Options.seed;
    settings.contentRoot = m_Options.contentDir;
    if (keepPreferences) settings.preferencesFile = m_Options.PreferencesFile();
    settings.echoLog = true;
    return settings;
}

void GameApp::RegisterTypes(Platform::Engine& engine) const {
    Platform::RegisterPlatformTypes(engine.Registry());
    RegisterGameTypes(engine.Registry());
}

void GameApp::ApplyPlatformOverrides(Platform::Engine& engine) const {
    Platform::Application& application = engine.App();
    if (m_Options.internet) application.OverrideReachability(m_Options.internet);
    application.SetIsAndroid(m_Options.android);
    // Nobody sits at a headless run to look at a browser.
    application.SetLaunchLinks(false);
}

void GameApp::RunFrames(Platform::Engine& engine, Platform::HeadlessBackend& backend) const {
    while (!RunIsOver(engine, backend)) backend.RunFrame();
}

// Events past the run's end are not played: say so, so a short run does not pass for a whole timeline.
void GameApp::ReportTimeline(Platform::Engine& engine, const Platform::HeadlessBackend& backend) const {
    if (m_Options.inputFile.empty()) return;
    engine.GetLog().Info("App", "played " + std::to_string(backend.EventsPlayed()) + " of " +
                                    std::to_string(backend.EventCount()) + " input timeline events");
}

bool GameApp::RunIsOver(Platform::Engine& engine, const Platform::HeadlessBackend& backend) const {
    if (StopSignal::Requested() || engine.App().QuitRequested()) return true;
    if (m_Options.frames) return backend.FramesRendered() >= *m_Options.frames;
    if (m_Options.seconds)
        return Platform::TimelinePlayer::ClockHasReached(engine.GetTime().Clock(), *m_Options.seconds);
    return false;
}

void GameApp::PrintSummary(Platform::Engine& engine, const Platform::HeadlessBackend& backend) const {
    char clock[32];
    std::snprintf(clock, sizeof clock, "%.3f", engine.GetTime().Clock());
    m_Out << "ran " << backend.FramesRendered() << " frames, clock " << clock << " s, scene \""
          << engine.Scenes().ActiveSceneName() << "\"\n";
    m_Out.flush();
}

}  // namespace Brindle
