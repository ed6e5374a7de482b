#pragma once
// One run of the game: builds the engine from the options, registers the
// engine's and the game's types, loads the first scene and plays frames on a
// backend until the run is over, then quits in order (the preferences are
// flushed). The backend is the window unless --headless says otherwise; both
// run the same loop (PlayOn). --check-content instead loads all content and
// reports.

#include <iosfwd>
#include <optional>
#include <string>

#include "App/RunOptions.h"
#include "Platform/Backends/Headless/InputTimeline.h"

namespace Platform {
class Engine;
struct EngineSettings;
struct SdlSettings;
class SdlBackend;
}  // namespace Platform

namespace Brindle {

class Autopilot;

class GameApp {
public:
    GameApp(RunOptions options, std::ostream& out, std::ostream& err);

    // The process exit code: 0 when the run ended in order.
    int Run();

private:
    struct Tally {
        int passed = 0;
        int failed = 0;
    };
    enum class AttemptOutcome { Won, Lost, Stuck, Stopped };

    int CheckContent();
    int PrintTexts(const std::string& language);
    int Play();
    int PlayInWindow(Platform::Engine& engine, Platform::InputTimeline timeline);
    // The run on either backend, from the first scene to the orderly quit.
    template <class Backend>
    int PlayOn(Platform::Engine& engine, Backend& backend);
    // --autoplay: the autopilot plays level attempts; one line each.
    template <class Backend>
    Tally PlayAttempts(Platform::Engine& engine, Backend& backend, Autopilot& autopilot);
    template <class Backend>
    AttemptOutcome PlayAttempt(Platform::Engine& engine, Backend& backend, Autopilot& autopilot);
    template <class Backend>
    void RunFrames(Platform::Engine& engine, Backend& backend) const;
    template <class Backend>
    bool RunIsOver(Platform::Engine& engine, const Backend& backend) const;
    template <class Backend>
    void ReportTimeline(Platform::Engine& engine, const Backend& backend) const;

    void ReportAttempt(bool won, double seconds, int levelShown) const;
    int TallyExitCode(const Tally& tally) const;
    // Loads the first scene; false, after a message, when it did not load.
    bool StartScene(Platform::Engine& engine) const;
    std::optional<Platform::InputTimeline> LoadTimeline();
    // False, after one message, when a window cannot replay the timeline at its screen sizes.
    bool FitsTheWindow(Platform::InputTimeline& timeline) const;
    Platform::EngineSettings EngineSettingsFor(bool keepPreferences) const;
    Platform::SdlSettings WindowSettings(Platform::InputTimeline timeline) const;
    void RegisterTypes(Platform::Engine& engine) const;
    void ApplyPlatformOverrides(Platform::Engine& engine) const;
    // The clock that ends a timed run (--seconds, or the --screenshot's --at).
    std::optional<double> RunEndsAt() const;
    void PrintSummary(Platform::Engine& engine, long long frames) const;
    // Each false after one message when the file could not be written.
    bool WriteEndState(Platform::Engine& engine, long long frames) const;
    bool WriteScreenshot(Platform::Engine& engine, const Platform::SdlBackend& backend) const;
    bool WriteRecording(Platform::Engine& engine, const Platform::SdlBackend& backend) const;

    RunOptions m_Options;
    std::ostream& m_Out;
    std::ostream& m_Err;
};

}  // namespace Brindle
