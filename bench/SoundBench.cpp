// What a sound effect costs the frame that asks for it: one
// SoundGallery::PlaySound by name, a table lookup and a one-shot voice, on
// the game scene's gallery with the game's own clips. Reported: the time of
// a play and its heap allocations, which must be none.

#include <benchmark/benchmark.h>

#include "Audio/SoundGallery.h"
#include "BenchEngine.h"
#include "Platform/Core/Engine.h"
#include "support/AllocationCounter.h"

namespace {

using namespace Platform;
using namespace BrindleBench;

void BM_PlaySound(benchmark::State& state) {
    Engine engine(GameSettings());
    RegisterTypes(engine);
    if (!engine.Scenes().LoadNow("Level_1")) {
        state.SkipWithError("Level_1 does not load");
        return;
    }
    engine.Frame(1.0f / 60.0f);
    const char* names[] = {"Click", "Pick1", "LevelWin", "LevelLose"};
    // Enough plays that the record of played sounds is full, as in a long run.
    for (int i = 0; i < 4096; ++i) SoundGallery::PlaySound(names[i % 4]);
    std::size_t allocations = 0;
    std::size_t plays = 0;
    for (auto _ : state) {
        const std::size_t before = BrindleTest::AllocationCount();
        SoundGallery::PlaySound(names[plays++ % 4]);
        allocations += BrindleTest::AllocationCount() - before;
    }
    state.counters["allocations_per_play"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_PlaySound);

}  // namespace
