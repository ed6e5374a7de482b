// What the screens cost a frame in the game scene, and their heap
// allocations in a steady frame (must be 0): the in-game display with a
// finger steering, and the win screen counting a level's coins.

#include <benchmark/benchmark.h>

#include "BenchEngine.h"
#include "Data/DataStorage.h"
#include "Gameplay/GameControl.h"
#include "Platform/Core/Engine.h"
#include "UI/UIControl.h"

namespace {

using namespace Platform;
using namespace BrindleBench;
using Dunro::Brindle::Gameplay::GameControl;

constexpr float FrameTime = 1.0f / 60.0f;

bool StartGameScene(Engine& engine, benchmark::State& state) {
    RegisterTypes(engine);
    if (!engine.Scenes().LoadNow("Level_1")) {
        state.SkipWithError("the game scene did not load");
        return false;
    }
    engine.Frame(FrameTime);
    return true;
}

void MeasureFrames(benchmark::State& state, Engine& engine) {
    for (int i = 0; i < 60; ++i) engine.Frame(FrameTime);
    TimeSteadyFrames(state, engine, FrameTime);
}

// The start tap, then a finger held where it steers; the display follows it.
void BM_InGameDisplayFrame(benchmark::State& state) {
    Engine engine(GameSettings());
    if (!StartGameScene(engine, state)) return;
    const Touch start{1, Vec2{540.0f, 200.0f}};
    engine.GetInput().SetTouches(&start, 1);
    engine.Frame(FrameTime);
    engine.GetInput().SetTouches(nullptr, 0);
    engine.Frame(FrameTime);
    const Touch steer{2, Vec2{600.0f, 400.0f}};
    engine.GetInput().SetTouches(&steer, 1);
    MeasureFrames(state, engine);
}
BENCHMARK(BM_InGameDisplayFrame);

// The win screen with more coins to count than the run has frames.
void BM_WinScreenCountingFrame(benchmark::State& state) {
    Engine engine(GameSettings());
    if (!StartGameScene(engine, state)) return;
    GameControl::Current()->PlayLevel();
    GameControl::Current()->m_DataStorage->LevelCoin = 1 << 30;
    GameControl::Current()->FinishLevel();
    for (int i = 0; i < 200; ++i) engine.Frame(FrameTime);
    MeasureFrames(state, engine);
}
BENCHMARK(BM_WinScreenCountingFrame);

}  // namespace
