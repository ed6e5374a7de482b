// What the game's own adverts cost a frame, and their heap allocations in a
// steady frame (must be 0): the pre-level screen with the banner up, and a
// frame held under a full-screen interstitial. The counters show that the
// banner (or the interstitial) was on the screen while measuring.

#include <benchmark/benchmark.h>

#include "Ads/HouseAdverts.h"
#include "BenchEngine.h"
#include "Platform/Core/Engine.h"

namespace {

using namespace Platform;
using namespace BrindleBench;

constexpr float FrameTime = 1.0f / 60.0f;

// The game scene with the local provider, the banner up after its first poll.
bool StartWithTheBanner(Engine& engine, benchmark::State& state) {
    RegisterTypes(engine);
    HouseAdverts::Install(engine, {});
    if (!engine.Scenes().LoadNow("Level_1")) {
        state.SkipWithError("the game scene did not load");
        return false;
    }
    for (int i = 0; i < 180; ++i) engine.Frame(FrameTime);
    return true;
}

void MeasureFrames(benchmark::State& state, Engine& engine) {
    auto& ads = static_cast<LocalAdService&>(engine.Ads());
    TimeSteadyFrames(state, engine, FrameTime);
    state.counters["banner_shown"] = ads.Overlay().BannerShown() ? 1 : 0;
    state.counters["full_screen_shown"] = ads.Overlay().FullScreenShown() ? 1 : 0;
}

void BM_PreLevelFrameWithTheBanner(benchmark::State& state) {
    Engine engine(GameSettings());
    if (!StartWithTheBanner(engine, state)) return;
    MeasureFrames(state, engine);
}
BENCHMARK(BM_PreLevelFrameWithTheBanner);

// Held frames: only the pointer and the advert step (its close button shown already).
void BM_FrameHeldUnderAnInterstitial(benchmark::State& state) {
    Engine engine(GameSettings());
    if (!StartWithTheBanner(engine, state)) return;
    engine.Ads().ShowInterstitial();
    for (int i = 0; i < 180; ++i) engine.Frame(FrameTime);
    MeasureFrames(state, engine);
}
BENCHMARK(BM_FrameHeldUnderAnInterstitial);

}  // namespace
