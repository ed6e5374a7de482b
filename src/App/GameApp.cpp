#include "App/GameApp.h"

#include <cstdio>
#include <ostream>
#include <string>

#include "App/GameTypes.h"
#include "App/StopSignal.h"
#include "Platform/Backends/Headless/HeadlessBackend.h"
#include "Platform/Backends/Headless/TimelinePlayer.h"
#include "Platform/Content/PlatformTypes.h"
#include "Platform/Core/Engine.h"

namespace Brindle {

GameApp::GameApp(RunOptions options, std::ostream& out, std::ostream& err)
    : m_Options(std::move(options)), m_Out(out), m_Err(err) {}

int GameApp::Run() { return m_Options.checkContent ? CheckContent() : Play(); }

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
    if (!engine.Scenes().LoadNow(m_Options.firstScene)) {
        m_Err << "brindle: the first scene \"" << m_Options.firstScene << "\" did not load\n";
        return 1;
    }
    engine.GetLog().Info("App", "running scene \"" + m_Options.firstScene + "\"");
    RunFrames(engine, backend);
    ReportTimeline(engine, backend);
    engine.Shutdown();
    PrintSummary(engine, backend);
    return 0;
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
