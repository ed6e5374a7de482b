// The menu scene: the cost and heap allocations of a steady frame of the
// level grid with its 70 buttons (must allocate nothing), with a finger
// still and with a finger dragging the grid; and the longest frame while the
// game scene loads in the background behind the loading screen, the first
// time (its files read) and again (kept from the first load); and the wall
// time from the tap on a level button to the level's first frame.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>

#include "BenchEngine.h"
#include "Gameplay/GameControl.h"
#include "Platform/Core/Engine.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/ScrollView.h"
#include "UI/UIControl.h"
#include "support/AllocationCounter.h"

namespace {

using namespace Platform;
using namespace BrindleBench;
using Dunro::Brindle::Gameplay::GameControl;
using Dunro::Brindle::UI::UIControl;

constexpr float FrameTime = 1.0f / 60.0f;

void Tap(Engine& engine, Vec2 pixels) {
    const Touch touch{1, pixels};
    engine.GetInput().SetTouches(&touch, 1);
    engine.Frame(FrameTime);
    engine.GetInput().SetTouches(nullptr, 0);
    engine.Frame(FrameTime);
}

// The menu scene with its level grid shown.
bool OpenGrid(Engine& engine, benchmark::State& state) {
    RegisterTypes(engine);
    if (!engine.Scenes().LoadNow("StartMenu")) {
        state.SkipWithError("the menu scene did not load");
        return false;
    }
    engine.Frame(FrameTime);
    GameObject* play = engine.ActiveScene().Find("UI/StartUI/Play");
    const auto point = play ? engine.GetUI().TapPoint(*play->GetComponent<Button>()) : std::nullopt;
    if (point) Tap(engine, *point);
    if (!UIControl::Current()->m_LevelsUI->ActiveInHierarchy()) {
        state.SkipWithError("the level grid did not open");
        return false;
    }
    return true;
}

std::size_t LevelButtons(Engine& engine) {
    const GameObject* grid = engine.ActiveScene().Find("UI/LevelsUI/Window/Grid");
    return grid ? grid->GetTransform().Children().size() : 0;
}

template <class BeforeFrame>
void MeasureFrames(benchmark::State& state, Engine& engine, BeforeFrame beforeFrame) {
    for (int i = 0; i < 60; ++i) {
        beforeFrame(i);
        engine.Frame(FrameTime);
    }
    std::size_t allocations = 0;
    int frame = 60;
    for (auto _ : state) {
        beforeFrame(frame++);
        const std::size_t before = BrindleTest::AllocationCount();
        engine.Frame(FrameTime);
        allocations += BrindleTest::AllocationCount() - before;
    }
    state.counters["allocations_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
    state.counters["level_buttons"] = static_cast<double>(LevelButtons(engine));
}

void BM_MenuGridFrame(benchmark::State& state) {
    Engine engine(GameSettings());
    if (!OpenGrid(engine, state)) return;
    MeasureFrames(state, engine, [](int) {});
}
BENCHMARK(BM_MenuGridFrame);

// A finger held on the grid moves up and down 300 pixels every second.
void BM_MenuGridDragFrame(benchmark::State& state) {
    Engine engine(GameSettings());
    if (!OpenGrid(engine, state)) return;
    MeasureFrames(state, engine, [&](int frame) {
        const float phase = static_cast<float>(frame % 60) / 60.0f;
        const Touch touch{1, Vec2{540.0f, 900.0f + 300.0f * std::abs(2.0f * phase - 1.0f)}};
        engine.GetInput().SetTouches(&touch, 1);
    });
    const auto* scroll = engine.ActiveScene().Find("UI/LevelsUI/Window")->GetComponent<ScrollView>();
    state.counters["dragging"] = scroll->Dragging() ? 1.0 : 0.0;
}
BENCHMARK(BM_MenuGridDragFrame);

// From the frame the load starts to the game scene's first frame, each frame timed.
void LoadGameScene(benchmark::State& state, bool kept) {
    double longest = 0.0;
    double total = 0.0;
    std::size_t frames = 0;
    std::unique_ptr<Engine> fresh;
    for (auto _ : state) {
        state.PauseTiming();
        fresh = std::make_unique<Engine>(GameSettings());
        Engine& engine = *fresh;
        if (!OpenGrid(engine, state)) return;
        if (kept) engine.Content().GetScene("Level_1");
        state.ResumeTiming();
        const SceneLoad& load = engine.Scenes().LoadSceneAsync("Level_1");
        frames = 0;
        total = 0.0;
        while (engine.Scenes().ActiveSceneName() != "Level_1" && frames < 10000) {
            const auto start = std::chrono::steady_clock::now();
            engine.Frame(FrameTime);
            const double ms =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            longest = std::max(longest, ms);
            total += ms;
            ++frames;
        }
        if (!load.IsDone()) state.SkipWithError("the game scene did not load");
    }
    state.counters["longest_frame_ms"] = longest;
    state.counters["load_frames"] = static_cast<double>(frames);
    state.counters["load_ms"] = total;
    // What was loaded: the objects of the game scene and the level it shows.
    state.counters["scene_objects"] = static_cast<double>(fresh->ActiveScene().ObjectCount());
    state.counters["kept_objects"] = static_cast<double>(fresh->Content().Templates().ObjectCount());
}

void BM_FrameWhileGameSceneLoadsFirstTime(benchmark::State& state) { LoadGameScene(state, false); }
BENCHMARK(BM_FrameWhileGameSceneLoadsFirstTime)->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_FrameWhileGameSceneLoadsKept(benchmark::State& state) { LoadGameScene(state, true); }
BENCHMARK(BM_FrameWhileGameSceneLoadsKept)->Iterations(3)->Unit(benchmark::kMillisecond);

// From the frame of the tap on level 1's button (the menu's half-second
// wait, the background load of the game scene, read the first time) to the
// first frame of the level, with frames of 1/60 s run as fast as they go:
// the wall time is the work; the clock, what a player at 60 frames a second
// waits.
void BM_LevelButtonTapToFirstFrame(benchmark::State& state) {
    std::unique_ptr<Engine> fresh;
    std::size_t frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        fresh = std::make_unique<Engine>(GameSettings());
        Engine& engine = *fresh;
        if (!OpenGrid(engine, state)) return;
        const GameObject& button =
            engine.ActiveScene().Find("UI/LevelsUI/Window/Grid")->GetTransform().Children()[0]->Object();
        const auto point = engine.GetUI().TapPoint(*button.GetComponent<Button>());
        if (!point) {
            state.SkipWithError("level 1's button is not drawn");
            return;
        }
        const Touch touch{1, *point};
        engine.GetInput().SetTouches(&touch, 1);
        engine.Frame(FrameTime);
        engine.GetInput().SetTouches(nullptr, 0);
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        const double tapClock = engine.GetTime().Clock();
        // The frame of the release clicks; the level's first frame follows its switch.
        frames = 0;
        while (engine.Scenes().ActiveSceneName() != "Level_1" && frames < 10000) {
            engine.Frame(FrameTime);
            ++frames;
        }
        engine.Frame(FrameTime);
        ++frames;
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        state.counters["clock_s"] = engine.GetTime().Clock() - tapClock;
    }
    const GameControl* flow = GameControl::Current();
    if (!flow || fresh->Scenes().ActiveSceneName() != "Level_1") {
        state.SkipWithError("the level did not start");
        return;
    }
    state.counters["frames"] = static_cast<double>(frames);
    state.counters["level_number"] = static_cast<double>(flow->m_LevelNumber + 1);
    state.counters["game_state"] = static_cast<double>(flow->m_GameState);
    state.counters["scene_objects"] = static_cast<double>(fresh->ActiveScene().ObjectCount());
}
BENCHMARK(BM_LevelButtonTapToFirstFrame)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
