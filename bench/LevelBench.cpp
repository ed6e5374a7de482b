// What a level costs. The heavy level (60 team mates, 30 enemies, 200
// pickups, 40 moving obstacles, in the scene "Bench_Heavy") in play, game
// logic and physics together: the median and the worst frame of a run, and
// the heap allocations of a steady frame, which must be none. And a whole
// level played by the autopilot without a window, as a multiple of real time.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "AllocationCounter.h"
#include "App/GameTypes.h"
#include "Autopilot/Autopilot.h"
#include "Gameplay/GameControl.h"
#include "Platform/Backends/Headless/HeadlessBackend.h"
#include "Platform/Content/PlatformTypes.h"
#include "Platform/Core/Engine.h"

namespace {

using namespace Platform;
using Clock = std::chrono::steady_clock;

constexpr float FrameTime = 1.0f / 60.0f;
// 30 seconds of running: the heavy track is 200 units long, the runner goes 4 a second.
constexpr int FramesInPlay = 1800;
// Longer than any level takes from the start tap to the win or lose screen.
constexpr double WholeLevelLimit = 300.0;

EngineSettings QuietSettings() {
    EngineSettings settings;
    settings.echoLog = false;
    settings.contentRoot = BRINDLE_SOURCE_DIR "/content";
    return settings;
}

void RegisterTypes(Engine& engine) {
    RegisterPlatformTypes(engine.Registry());
    Brindle::RegisterGameTypes(engine.Registry());
}

// The heavy level started as the pre-level screen starts it, with a finger
// weaving across the screen so the runner steers and the squad follows.
bool StartHeavyLevel(Engine& engine, benchmark::State& state) {
    RegisterTypes(engine);
    if (!engine.Scenes().LoadNow("Bench_Heavy")) {
        state.SkipWithError("the scene Bench_Heavy did not load");
        return false;
    }
    engine.Frame(FrameTime);
    if (auto* flow = Dunro::Brindle::Gameplay::GameControl::Current()) flow->PlayLevel();
    return true;
}

void Weave(Engine& engine, long long frame) {
    const float x = 540.0f + 60.0f * static_cast<float>((frame / 40) % 3) - 60.0f;
    const Touch finger{1, Vec2{x, 300.0f}};
    engine.GetInput().SetTouches(&finger, 1);
}

void BM_HeavyLevelFrame(benchmark::State& state) {
    Engine engine(QuietSettings());
    if (!StartHeavyLevel(engine, state)) return;
    std::vector<double> micros;
    micros.reserve(FramesInPlay);
    long long frame = 0;
    for (auto _ : state) {
        Weave(engine, ++frame);
        const Clock::time_point start = Clock::now();
        engine.Frame(FrameTime);
        micros.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
    }
    std::sort(micros.begin(), micros.end());
    state.counters["median_us"] = micros[micros.size() / 2];
    state.counters["worst_us"] = micros.back();
    state.counters["colliders"] = static_cast<double>(engine.Physics().ColliderCount());
}
BENCHMARK(BM_HeavyLevelFrame)->Iterations(FramesInPlay)->Unit(benchmark::kMicrosecond);

void BM_HeavyLevelSteadyAllocations(benchmark::State& state) {
    Engine engine(QuietSettings());
    if (!StartHeavyLevel(engine, state)) return;
    long long frame = 0;
    for (; frame < 120; ++frame) {
        Weave(engine, frame);
        engine.Frame(FrameTime);
    }
    std::size_t allocations = 0;
    std::size_t framesAllocating = 0;
    std::size_t worst = 0;
    for (auto _ : state) {
        Weave(engine, ++frame);
        const std::size_t before = BrindleBench::AllocationCount();
        engine.Frame(FrameTime);
        const std::size_t made = BrindleBench::AllocationCount() - before;
        allocations += made;
        framesAllocating += made > 0 ? 1 : 0;
        worst = std::max(worst, made);
    }
    state.counters["allocations_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
    // The frames in which something happens (a pickup arrives, a team mate joins or is
    // knocked out) show effects too: they must make none either, so the worst frame counts.
    state.counters["frames_allocating"] = static_cast<double>(framesAllocating);
    state.counters["worst_frame_allocations"] = static_cast<double>(worst);
}
BENCHMARK(BM_HeavyLevelSteadyAllocations)->Iterations(600);

// The first level from the pre-level screen to the win or lose screen, played
// by the autopilot through the input as `brindle --autoplay` plays it.
void BM_WholeLevelHeadless(benchmark::State& state) {
    double gameSeconds = 0.0;
    double wallSeconds = 0.0;
    bool ended = false;
    for (auto _ : state) {
        Engine engine(QuietSettings());
        RegisterTypes(engine);
        HeadlessBackend backend(engine, FrameTime);
        Brindle::Autopilot autopilot(engine);
        backend.SetLiveInput(&autopilot);
        if (!engine.Scenes().LoadNow("Level_1")) {
            state.SkipWithError("the scene Level_1 did not load");
            return;
        }
        const Clock::time_point start = Clock::now();
        while (engine.GetTime().Clock() < WholeLevelLimit && !(ended = autopilot.TakeEndedAttempt().has_value()))
            backend.RunFrame();
        wallSeconds += std::chrono::duration<double>(Clock::now() - start).count();
        gameSeconds += engine.GetTime().Clock();
    }
    state.counters["game_seconds"] = gameSeconds / static_cast<double>(state.iterations());
    state.counters["times_real_time"] = gameSeconds / wallSeconds;
    state.counters["level_ended"] = ended ? 1.0 : 0.0;
}
BENCHMARK(BM_WholeLevelHeadless)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
