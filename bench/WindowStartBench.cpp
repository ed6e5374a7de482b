// How long a player waits for the game: wall time from starting the
// `brindle` process to its first presented frame of Level_1 in a 540x960
// window, under a private virtual display with Mesa (aim: 0.5 s or less).
// Sound is SDL's dummy device, so the machine's audio set-up is not counted.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <chrono>

#include "e2e/BrindleProcess.h"
#include "e2e/TempDir.h"
#include "unit/Sdl/XvfbDisplay.h"

namespace {

using Clock = std::chrono::steady_clock;

void BM_WindowStartToFirstFrame(benchmark::State& state) {
    BrindleTest::XvfbDisplay display;
    if (!display.Started()) {
        state.SkipWithError(("Xvfb cannot start: " + display.Failure()).c_str());
        return;
    }
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    BrindleTest::TempDir data;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        BrindleTest::BrindleProcess game({"--frames", "1", "--scene", "Level_1", "--data-dir", data.Path().string()});
        if (!game.WaitForError("[Window] first frame presented", std::chrono::seconds(60))) {
            state.SkipWithError("the window run drew no frame");
            return;
        }
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        game.Wait();
    }
}
BENCHMARK(BM_WindowStartToFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
