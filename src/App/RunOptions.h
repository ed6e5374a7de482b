#pragma once
// What one run of `brindle` does, as the command line chose it.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "Platform/Backends/Headless/HeadlessBackend.h"
#include "Platform/Backends/Sdl/SdlSettings.h"
#include "Platform/Services/Application.h"
#include "Platform/Services/LocalAdService.h"

namespace Brindle {

struct RunOptions {
    // A player's game opens at the splash, which leads on to the menu.
    static constexpr std::string_view DefaultFirstScene = "Splash";
    // Fixed, so that two runs with the same input play the same game.
    static constexpr std::uint64_t DefaultSeed = 1;
    static constexpr int MaxAutoplayAttempts = 100000;

    bool headless = false;
    // The window's size; --window is only for a window run.
    std::optional<Platform::WindowSize> window;
    double frameTime = Platform::HeadlessBackend::DefaultFrameTime;
    // --frame-time was given: a window run then keeps it too.
    bool frameTimeGiven = false;
    // At most one of the two; neither runs until quit or a stop signal.
    std::optional<double> seconds;
    std::optional<long long> frames;
    std::uint64_t seed = DefaultSeed;
    std::filesystem::path dataDir;
    std::filesystem::path inputFile;
    std::filesystem::path contentDir;
    std::string firstScene{DefaultFirstScene};
    std::optional<Platform::NetworkReachability> internet;
    bool android = false;
    // --ads: the game's own adverts, always loaded unless told otherwise.
    Platform::LocalAdSettings ads;
    // --watch-videos: the autopilot watches a video on every result screen.
    bool watchVideos = false;
    bool checkContent = false;
    // --texts LANG: that language's table as drawn, for translators.
    std::optional<std::string> textsLanguage;
    // Level attempts for the autopilot to play, one report line each (--autoplay N).
    std::optional<int> autoplay;
    // --shop: before each attempt the autopilot buys what the coins pay for in each shop.
    bool shop = false;
    // --screenshot FILE --at S: the frame drawn at clock S, as a PNG picture.
    std::filesystem::path screenshotFile;
    std::optional<double> screenshotAt;
    // --record FILE: what the player did in a window run, as an input timeline.
    std::filesystem::path recordFile;
    // --end-state FILE: where the runner ended, the counters and the stored progress.
    std::filesystem::path endStateFile;
    bool help = false;

    std::filesystem::path PreferencesFile() const { return dataDir / "preferences.sqlite"; }
    // A window run keeps the fixed frame time whenever it must replay like
    // a headless one: with a timeline, a recording, a screenshot, the
    // autopilot, or a frame time given. Otherwise frames take real time.
    bool WindowKeepsFixedFrames() const {
        return !inputFile.empty() || !recordFile.empty() || !screenshotFile.empty() || autoplay || frameTimeGiven;
    }
    // ...held back to the wall clock, except for a screenshot, which is wanted at once.
    bool WindowKeepsToWallClock() const { return WindowKeepsFixedFrames() && screenshotFile.empty(); }
};

}  // namespace Brindle
