// How long a player waits for the game: wall time from starting the
// `brindle` process to its first presented frame of Level_1 in a 540x960
// window, under a private virtual display with Mesa (aim: 0.5 s or less).
// Sound is SDL's dummy device, so the machine's audio set-up is not counted.
//
// Cold: every start finds the caches empty, the driver's own (Mesa's shader
// cache) and the game's kept programs, as the first start after installing
// does. Warm: both caches kept from an untimed start before. The counter
// kept_programs is how many programs the game found kept at each start.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <iterator>
#include <memory>

#include "e2e/BrindleProcess.h"
#include "e2e/TempDir.h"
#include "unit/Sdl/XvfbDisplay.h"

namespace {

using Clock = std::chrono::steady_clock;

// Where the driver and the game keep what they compiled.
void UseCaches(const BrindleTest::TempDir& caches) {
    setenv("MESA_SHADER_CACHE_DIR", (caches / "mesa").c_str(), 1);
    setenv("XDG_CACHE_HOME", caches.Path().c_str(), 1);
}

double KeptPrograms(const BrindleTest::TempDir& caches) {
    std::error_code code;
    const std::filesystem::directory_iterator kept(caches / "brindle/programs", code);
    return code ? 0.0 : static_cast<double>(std::distance(kept, std::filesystem::directory_iterator()));
}

// The time to the first frame, or a negative time when there was none.
double StartToFirstFrame(const BrindleTest::TempDir& data) {
    const Clock::time_point start = Clock::now();
    BrindleTest::BrindleProcess game({"--frames", "1", "--scene", "Level_1", "--data-dir", data.Path().string()});
    if (!game.WaitForError("[Window] first frame presented", std::chrono::seconds(60))) return -1.0;
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    game.Wait();
    return seconds;
}

void BM_WindowStartToFirstFrame(benchmark::State& state, bool warm) {
    BrindleTest::XvfbDisplay display;
    if (!display.Started()) {
        state.SkipWithError(("Xvfb cannot start: " + display.Failure()).c_str());
        return;
    }
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    BrindleTest::TempDir data;
    auto caches = std::make_unique<BrindleTest::TempDir>();
    UseCaches(*caches);
    if (warm && StartToFirstFrame(data) < 0.0) {
        state.SkipWithError("the window run drew no frame");
        return;
    }
    double kept = 0.0;
    for (auto _ : state) {
        if (!warm) {
            state.PauseTiming();
            caches = std::make_unique<BrindleTest::TempDir>();
            UseCaches(*caches);
            state.ResumeTiming();
        }
        kept += KeptPrograms(*caches);
        const double seconds = StartToFirstFrame(data);
        if (seconds < 0.0) {
            state.SkipWithError("the window run drew no frame");
            return;
        }
        state.SetIterationTime(seconds);
    }
    state.counters["kept_programs"] = kept / static_cast<double>(state.iterations());
}
BENCHMARK_CAPTURE(BM_WindowStartToFirstFrame, Cold, false)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);
BENCHMARK_CAPTURE(BM_WindowStartToFirstFrame, Warm, true)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);

}  // namespace
