#pragma once
// One run of the game: builds the engine from the options, registers the
// engine's and the game's types, loads the first scene and plays frames on a
// backend until the run is over, then quits in order (the preferences are
// flushed). --check-content instead loads all content and reports.

#include <iosfwd>
#include <optional>

#include "App/RunOptions.h"
#include "Platform/Backends/Headless/InputTimeline.h"

namespace Platform {
class Engine;
struct EngineSettings;
class HeadlessBackend;
}  // namespace Platform

namespace Brindle {

class Autopilot;

class GameApp {
public:
    GameApp(RunOptions options, std::ostream& out, std::ostream& err);

    // The process exit code: 0 when the run ended in order.
    int Run();

private:
    int CheckContent();
    int Play();
    // --autoplay: the autopilot plays level attempts; one line each, then the tally.
    int Autoplay();
    enum class AttemptOutcome { Won, Lost, Stuck, Stopped };
    AttemptOutcome PlayAttempt(Platform::Engine& engine, Platform::HeadlessBackend& backend, Autopilot& autopilot);
    void ReportAttempt(bool won, double seconds, int levelShown) const;
    // Loads the first scene; false, after a message, when it did not load.
    bool StartScene(Platform::Engine& engine) const;
    std::optional<Platform::InputTimeline> LoadTimeline();
    Platform::EngineSettings EngineSettingsFor(bool keepPreferences) const;
    void RegisterTypes(Platform::Engine& engine) const;
    void ApplyPlatformOverrides(Platform::Engine& engine) const;
    void RunFrames(Platform::Engine& engine, Platform::HeadlessBackend& backend) const;
    void ReportTimeline(Platform::Engine& engine, const Platform::HeadlessBackend& backend) const;
    bool RunIsOver(Platform::Engine& engine, const Platform::HeadlessBackend& backend) const;
    void PrintSummary(Platform::Engine& engine, const Platform::HeadlessBackend& backend) const;

    RunOptions m_Options;
    std::ostream& m_Out;
    std::ostream& m_Err;
};

}  // namespace Brindle
