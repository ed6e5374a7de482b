#include "App/GameApp.h"

#include <cstdio>
#include <ostream>
#include <string>

#include "Ads/HouseAdverts.h"
#include "App/EndState.h"
#include "App/GameTypes.h"
#include "App/OutputFile.h"
#include "App/StopSignal.h"
#include "Autopilot/Autopilot.h"
#include "Data/DataStorage.h"
#include "Gameplay/GameControl.h"
#include "Gameplay/Player.h"
#include "Platform/Backends/Headless/HeadlessBackend.h"
#include "Platform/Backends/Headless/TimelinePlayer.h"
#include "Platform/Backends/Sdl/SdlBackend.h"
#include "Platform/Backends/Sdl/WindowFileReaders.h"
#include "Platform/Content/PlatformTypes.h"
#include "Platform/Core/Engine.h"
#include "Platform/Services/StoreLock.h"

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

// A headless timeline that ends with the game away can never bring it back.
bool StaysAway(const Platform::HeadlessBackend& backend) {
    return backend.Away() && backend.EventsPlayed() == backend.EventCount();
}
// A window comes back when the player does.
bool StaysAway(const Platform::SdlBackend&) { return false; }

std::string SizeText(const Platform::ScreenEvent& screen) {
    return std::to_string(screen.width) + "x" + std::to_string(screen.height);
}

bool FitsAWindow(const Platform::ScreenEvent& screen) {
    return screen.width <= Platform::WindowSize::MaxSide && screen.height <= Platform::WindowSize::MaxSide;
}

// Where the first screen size no window can take comes in the timeline ("events[3]: screen: 20000x900").
std::optional<std::string> ScreenNoWindowTakes(const Platform::InputTimeline& timeline) {
    if (timeline.Screen() && !FitsAWindow(*timeline.Screen())) return "screen: " + SizeText(*timeline.Screen());
    const auto& events = timeline.Events();
    for (std::size_t i = 0; i < events.size(); ++i)
        if (const auto* screen = std::get_if<Platform::ScreenEvent>(&events[i].action); screen && !FitsAWindow(*screen))
            return "events[" + std::to_string(i) + "]: screen: " + SizeText(*screen);
    return std::nullopt;
}

std::string ClockText(double clock) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", clock);
    return text;
}

}  // namespace

int GameApp::Run() {
    if (m_Options.checkContent) return CheckContent();
    if (m_Options.textsLanguage) return PrintTexts(*m_Options.textsLanguage);
    return Play();
}

// One line a text: its id, a tab, and the text as the game draws it.
int GameApp::PrintTexts(const std::string& language) {
    Platform::EngineSettings settings = EngineSettingsFor(false);
    settings.echoLog = false;
    Platform::Engine engine(settings);
    RegisterTypes(engine);
    const Platform::LanguageTable* table = engine.Localization().Table(Platform::ParseLanguageCode(language));
    if (!table || !table->loaded) {
        m_Err << "brindle: --texts: no text table for the language " << language << "\n";
        return 2;
    }
    for (const auto& [id, text] : table->texts) {
        std::string line = id + "\t";
        for (char c : text) {
            if (c == '\n')
                line.append("\\n");
            else
                line.push_back(c);
        }
        m_Out << line << "\n";
    }
    return 0;
}

// Loads everything once, as a content author's check; touches no preferences.
// Only the first error is printed: the later ones mostly repeat it.
int GameApp::CheckContent() {
    Platform::EngineSettings settings = EngineSettingsFor(false);
    settings.echoLog = false;
    Platform::Engine engine(settings);
    RegisterTypes(engine);
    if (const std::optional<std::string> error =
            Platform::CheckContent(engine, m_Options.firstScene, Platform::WindowFileReaders(), ScenesLoadedByCode())) {
        m_Err << "error: " << *error << "\n";
        return 1;
    }
    m_Out << "content ok\n";
    return 0;
}

int GameApp::Play() {
    // A bad timeline stops the run before the engine touches the preferences.
    std::optional<Platform::InputTimeline> timeline = LoadTimeline();
    if (!timeline || !FitsTheWindow(*timeline)) return 1;
    // Held until the engine has saved and gone: the store is this game's alone.
    const Platform::StoreLock lock(m_Options.PreferencesFile());
    if (lock.GetState() == Platform::StoreLock::State::HeldElsewhere) {
        m_Err << "brindle: another game is playing on the preferences " << m_Options.PreferencesFile().string()
              << ": one game at a time on a store, or give this one its own --data-dir\n";
        return 1;
    }
    StopSignal::Install();
    Platform::Engine engine(EngineSettingsFor(true));
    RegisterTypes(engine);
    ApplyPlatformOverrides(engine);
    HouseAdverts::Install(engine, m_Options.ads);
    if (!m_Options.headless) return PlayInWindow(engine, std::move(*timeline));
    // The backend first: the first scene's objects may read the screen size as they are made.
    Platform::HeadlessBackend backend(engine, m_Options.frameTime, std::move(*timeline));
    return PlayOn(engine, backend);
}

// No window (no display) is the backend's one error line, and the run does not start.
int GameApp::PlayInWindow(Platform::Engine& engine, Platform::InputTimeline timeline) {
    Platform::SdlBackend backend(engine);
    if (!backend.Open(WindowSettings(std::move(timeline)))) return 1;
    const int code = PlayOn(engine, backend);
    // Both are tried: a recording is kept even when the picture could not be.
    const bool pictureKept = WriteScreenshot(engine, backend);
    const bool recordingKept = WriteRecording(engine, backend);
    return code == 0 && pictureKept && recordingKept ? 0 : 1;
}

template <class Backend>
int GameApp::PlayOn(Platform::Engine& engine, Backend& backend) {
    std::optional<Autopilot> autopilot;
    if (m_Options.autoplay) {
        autopilot.emplace(engine, m_Options.shop ? Autopilot::Shopping::BeforeEachAttempt : Autopilot::Shopping::None);
        if (m_Options.watchVideos) autopilot->WatchVideos();
        backend.SetLiveInput(&*autopilot);
    }
    if (!StartScene(engine)) return 1;
    Tally tally;
    if (autopilot)
        tally = PlayAttempts(engine, backend, *autopilot);
    else
        RunFrames(engine, backend);
    if (StaysAway(backend)) engine.GetLog().Info("App", "the input timeline ends with the game away: the run ends");
    ReportTimeline(engine, backend);
    engine.Shutdown();
    if (autopilot) {
        m_Out << tally.passed << " passed, " << tally.failed << " failed\n";
        m_Out.flush();
    } else {
        PrintSummary(engine, backend.FramesRendered());
    }
    if (!WriteEndState(engine, backend.FramesRendered())) return 1;
    // A screenshot run is over at its picture, whatever the attempts came to.
    return autopilot && m_Options.screenshotFile.empty() ? TallyExitCode(tally) : 0;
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
template <class Backend>
GameApp::Tally GameApp::PlayAttempts(Platform::Engine& engine, Backend& backend, Autopilot& autopilot) {
    Tally tally;
    while (tally.passed + tally.failed < *m_Options.autoplay) {
        if (RunIsOver(engine, backend)) break;
        const AttemptOutcome outcome = PlayAttempt(engine, backend, autopilot);
        if (outcome == AttemptOutcome::Stopped) break;
        if (outcome == AttemptOutcome::Won)
            ++tally.passed;
        else
            ++tally.failed;
        // A stuck attempt would stay stuck: the rest are not played.
        if (outcome != AttemptOutcome::Won && outcome != AttemptOutcome::Lost) break;
    }
    return tally;
}

int GameApp::TallyExitCode(const Tally& tally) const {
    return tally.failed == 0 && tally.passed == *m_Options.autoplay ? 0 : 1;
}

// Frames until the win or the lose screen comes up. An attempt that never ends is
// reported as lost, with the reason on the log.
template <class Backend>
GameApp::AttemptOutcome GameApp::PlayAttempt(Platform::Engine& engine, Backend& backend, Autopilot& autopilot) {
    const double since = engine.GetTime().Clock();
    const int startedBefore = autopilot.StartedAttempts();
    int levelShown = LevelShown();
    while (!RunIsOver(engine, backend)) {
        backend.RunFrame();
        if (const std::optional<Purchase> bought = autopilot.TakePurchase()) m_Out << bought->Line() << "\n";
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

// A window replay is drawn at the timeline's screen, as the headless run lays
// the game out: the window takes each size the timeline gives, or the run
// says at once that it cannot.
bool GameApp::FitsTheWindow(Platform::InputTimeline& timeline) const {
    if (m_Options.headless || m_Options.inputFile.empty()) return true;
    if (!timeline.Screen()) timeline.SetScreen(Platform::ScreenEvent{});
    const Platform::ScreenEvent first = *timeline.Screen();
    std::string problem;
    if (m_Options.window && (m_Options.window->width != first.width || m_Options.window->height != first.height))
        problem = "screen: " + SizeText(first) + " is not the window's " +
                  SizeText({m_Options.window->width, m_Options.window->height}) +
                  ": a window replays a timeline at its own screen size (give --window " + SizeText(first) +
                  ", or none)";
    else if (const std::optional<std::string> where = ScreenNoWindowTakes(timeline))
        problem = *where + " is larger than a window can be (" + std::to_string(Platform::WindowSize::MaxSide) +
                  " pixels a side): replay it with --headless";
    if (problem.empty()) return true;
    m_Err << "error: " << m_Options.inputFile.string() << ": " << problem << "\n";
    return false;
}

Platform::EngineSettings GameApp::EngineSettingsFor(bool keepPreferences) const {
    Platform::EngineSettings settings;
    settings.seed = m_Options.seed;
    settings.contentRoot = m_Options.contentDir;
    if (keepPreferences) settings.preferencesFile = m_Options.PreferencesFile();
    settings.echoLog = true;
    return settings;
}

Platform::SdlSettings GameApp::WindowSettings(Platform::InputTimeline timeline) const {
    Platform::SdlSettings settings;
    if (m_Options.window) settings.window = *m_Options.window;
    if (const auto& screen = timeline.Screen(); screen && !m_Options.inputFile.empty())
        settings.window = Platform::WindowSize{screen->width, screen->height};
    settings.timeline = std::move(timeline);
    if (m_Options.WindowKeepsFixedFrames()) settings.fixedFrameTime = m_Options.frameTime;
    settings.keepToWallClock = m_Options.WindowKeepsToWallClock();
    settings.record = !m_Options.recordFile.empty();
    settings.captureAt = m_Options.screenshotAt;
    settings.drawOnlyTheCapture = !m_Options.screenshotFile.empty();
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
    // Only a person at a window looks at a browser: not a headless run, a
    // timeline, the autopilot or a screenshot.
    application.SetLaunchLinks(!m_Options.headless && m_Options.inputFile.empty() && !m_Options.autoplay &&
                               m_Options.screenshotFile.empty());
}

template <class Backend>
void GameApp::RunFrames(Platform::Engine& engine, Backend& backend) const {
    while (!RunIsOver(engine, backend)) backend.RunFrame();
}

// Events past the run's end are not played: say so, so a short run does not pass for a whole timeline.
template <class Backend>
void GameApp::ReportTimeline(Platform::Engine& engine, const Backend& backend) const {
    if (m_Options.inputFile.empty()) return;
    engine.GetLog().Info("App", "played " + std::to_string(backend.EventsPlayed()) + " of " +
                                    std::to_string(backend.EventCount()) + " input timeline events");
}

template <class Backend>
bool GameApp::RunIsOver(Platform::Engine& engine, const Backend& backend) const {
    if (StopSignal::Requested() || engine.App().QuitRequested() || StaysAway(backend)) return true;
    if (m_Options.frames) return backend.FramesRendered() >= *m_Options.frames;
    if (const std::optional<double> end = RunEndsAt())
        return Platform::TimelinePlayer::ClockHasReached(engine.GetTime().RunClock(), *end);
    // Told nothing of how long to run, a replay stops where its recording did.
    if (const std::optional<double> end = backend.TimelineEnd())
        return Platform::TimelinePlayer::ClockHasReached(engine.GetTime().RunClock(), *end);
    return false;
}

std::optional<double> GameApp::RunEndsAt() const {
    return m_Options.screenshotAt ? m_Options.screenshotAt : m_Options.seconds;
}

void GameApp::PrintSummary(Platform::Engine& engine, long long frames) const {
    m_Out << "ran " << frames << " frames, clock " << ClockText(engine.GetTime().Clock()) << " s, scene \""
          << engine.Scenes().ActiveSceneName() << "\"\n";
    m_Out.flush();
}

bool GameApp::WriteEndState(Platform::Engine& engine, long long frames) const {
    if (m_Options.endStateFile.empty()) return true;
    std::string error;
    if (OutputFile::Write(m_Options.endStateFile, EndState::Describe(engine, frames), error)) return true;
    m_Err << "brindle: cannot write the end state " << m_Options.endStateFile.string() << ": " << error << "\n";
    return false;
}

bool GameApp::WriteScreenshot(Platform::Engine& engine, const Platform::SdlBackend& backend) const {
    if (m_Options.screenshotFile.empty()) return true;
    const std::optional<Platform::RgbaImage>& picture = backend.Capture();
    if (!picture) {
        m_Err << "brindle: the run ended at clock " << ClockText(engine.GetTime().Clock())
              << " s, before the screenshot's " << ClockText(*m_Options.screenshotAt) << " s: no picture written\n";
        return false;
    }
    std::string error;
    const std::optional<std::string> png = Platform::EncodePng(*picture, error);
    if (png && OutputFile::Write(m_Options.screenshotFile, *png, error)) return true;
    m_Err << "brindle: cannot write the screenshot " << m_Options.screenshotFile.string() << ": " << error << "\n";
    return false;
}

bool GameApp::WriteRecording(Platform::Engine& engine, const Platform::SdlBackend& backend) const {
    const Platform::InputTimeline* recording = backend.Recording();
    if (m_Options.recordFile.empty() || !recording) return true;
    std::string error;
    const Platform::InputTimeline::Written json = recording->WriteJson();
    if (json.events < recording->Events().size())
        engine.GetLog().Warning(
            "App", "the recording is cut after " + std::to_string(json.events) + " of " +
                       std::to_string(recording->Events().size()) + " input events: an input timeline is at most " +
                       std::to_string(Platform::InputTimeline::MaxFileBytes / (1024 * 1024)) + " MiB");
    if (OutputFile::Write(m_Options.recordFile, json.text, error)) {
        engine.GetLog().Info(
            "App", "recorded " + std::to_string(json.events) + " input events into " + m_Options.recordFile.string());
        return true;
    }
    m_Err << "brindle: cannot write the recording " << m_Options.recordFile.string() << ": " << error << "\n";
    return false;
}

}  // namespace Brindle
