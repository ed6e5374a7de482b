/*
 * Builds the engine settings in layers, each variant adding to the one before, and holds the
 * shared timed loop that turns an allocation count into a mean per frame.
 */
#include "BenchEngine.h"

#include <utility>

#include "App/GameTypes.h"
#include "Platform/Content/PlatformTypes.h"
#include "support/AllocationCounter.h"

namespace BrindleBench {

Platform::EngineSettings QuietSettings() {
    Platform::EngineSettings settings;
    settings.echoLog = false;
    return settings;
}

Platform::EngineSettings QuietSettings(std::filesystem::path contentRoot) {
    Platform::EngineSettings settings = QuietSettings();
    settings.contentRoot = std::move(contentRoot);
    return settings;
}

Platform::EngineSettings GameSettings() { return QuietSettings(BRINDLE_SOURCE_DIR "/content"); }

void RegisterTypes(Platform::Engine& engine) {
    Platform::RegisterPlatformTypes(engine.Registry());
    Brindle::RegisterGameTypes(engine.Registry());
}

// Runs no warm-up of its own, so callers first run the frames whose one-time allocations should
// not count.
void TimeSteadyFrames(benchmark::State& state, Platform::Engine& engine, float frameTime) {
    std::size_t allocations = 0;
    for (auto _ : state) {
        const std::size_t before = BrindleTest::AllocationCount();
        engine.Frame(frameTime);
        allocations += BrindleTest::AllocationCount() - before;
    }
    // Read after the loop, when the iteration count is final. Being a mean, 3 allocations in 1200
    // frames show as 0.0025.
    state.counters["allocations_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
}

}  // namespace BrindleBench
