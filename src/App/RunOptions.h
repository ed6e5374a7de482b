#pragma once
// What one run of `brindle` does, as the command line chose it.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "Platform/Backends/Headless/HeadlessBackend.h"
#include "Platform/Services/Application.h"

namespace Brindle {

struct RunOptions {
    // The game's first scene until the splash scene takes that place.
    static constexpr std::string_view DefaultFirstScene = "Level_1";
    // Fixed, so that two runs with the same input play the same game.
    static constexpr std::uint64_t DefaultSeed = 1;
    static constexpr int MaxAutoplayAttempts = 100000;

    bool headless = false;
    double frameTime = Platform::HeadlessBackend::DefaultFrameTime;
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
    bool checkContent = false;
    // Level attempts for the autopilot to play, one report line each (--autoplay N).
    std::optional<int> autoplay;
    bool help = false;

    std::filesystem::path PreferencesFile() const { return dataDir / "preferences.sqlite"; }
};

}  // namespace Brindle
