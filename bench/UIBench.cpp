// What the pointer costs on a screen of 50 buttons (a level grid's page):
// frames with a finger held, frames of taps that click (a press or a release
// every frame), and one search for the button under a point. Each reports its
// heap allocations per frame, which must be none.

#include <benchmark/benchmark.h>

#include <string>

#include "BenchEngine.h"
#include "Platform/Core/Engine.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"
#include "support/AllocationCounter.h"

namespace {

using namespace Platform;
using namespace BrindleBench;

constexpr int Columns = 5;
constexpr int Rows = 10;
constexpr float Cell = 200.0f;

RectTransform& AddRect(Scene& scene, const std::string& name, GameObject& parent, Vec2 min, Vec2 size) {
    RectTransform& rect = *scene.CreateObject(name, &parent.GetTransform()).AddComponent<RectTransform>();
    rect.m_AnchorMin = rect.m_AnchorMax = rect.m_Pivot = Vec2{0.0f};
    rect.m_AnchoredPosition = min;
    rect.m_SizeDelta = size;
    return rect;
}

// A backdrop canvas, and a grid of 50 buttons, each with a picture and a
// label, inside a panel on a canvas above it; a header image over the grid.
struct ButtonGrid {
    explicit ButtonGrid(Engine& engine) {
        Scene& scene = engine.ActiveScene();
        GameObject& backdrop = scene.CreateObject("Backdrop");
        backdrop.AddComponent<Canvas>();
        AddRect(scene, "Sky", backdrop, Vec2{0.0f}, Vec2{1080.0f, 1920.0f}).Object().AddComponent<Image>();

        GameObject& screen = scene.CreateObject("Levels");
        screen.AddComponent<Canvas>()->m_SortingOrder = 1;
        GameObject& panel = AddRect(scene, "Panel", screen, Vec2{40.0f}, Vec2{1000.0f, 2000.0f}).Object();
        for (int i = 0; i < Columns * Rows; ++i) {
            const Vec2 min{static_cast<float>(i % Columns) * Cell, static_cast<float>(i / Columns) * Cell};
            GameObject& object = AddRect(scene, "Level_" + std::to_string(i), panel, min, Vec2{180.0f}).Object();
            object.AddComponent<Image>();
            object.AddComponent<Button>()->onClick.AddListener([this] { ++clicks; });
            AddRect(scene, "Label", object, Vec2{0.0f}, Vec2{180.0f}).Object().AddComponent<Text>()->m_Text = "70";
        }
        AddRect(scene, "Header", screen, Vec2{0.0f, 1800.0f}, Vec2{1080.0f, 120.0f}).Object().AddComponent<Image>();
    }

    // The centre of button i on the screen (1080 x 1920, one unit a pixel).
    static Vec2 Centre(int i) {
        return Vec2{40.0f + static_cast<float>(i % Columns) * Cell + 90.0f,
                    40.0f + static_cast<float>(i / Columns) * Cell + 90.0f};
    }

    long long clicks = 0;
};

void SetFinger(Engine& engine, bool down, Vec2 position) {
    const Touch touch{1, position};
    engine.GetInput().SetTouches(&touch, down ? 1 : 0);
}

template <class Step>
void MeasureFrames(benchmark::State& state, Engine& engine, Step step) {
    for (int i = 0; i < 120; ++i) {
        step(i);
        engine.Frame(1.0f / 60.0f);
    }
    std::size_t allocations = 0;
    long long frame = 0;
    for (auto _ : state) {
        step(frame++);
        const std::size_t before = BrindleTest::AllocationCount();
        engine.Frame(1.0f / 60.0f);
        allocations += BrindleTest::AllocationCount() - before;
    }
    state.counters["allocations_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
}

void BM_UIFrameFingerHeld(benchmark::State& state) {
    Engine engine(QuietSettings());
    ButtonGrid grid(engine);
    MeasureFrames(state, engine, [&](long long) { SetFinger(engine, true, ButtonGrid::Centre(7)); });
}
BENCHMARK(BM_UIFrameFingerHeld);

// A press or a release every frame, each pair a click on the next button:
// the search runs in every frame.
void BM_UIFrameTapping(benchmark::State& state) {
    Engine engine(QuietSettings());
    ButtonGrid grid(engine);
    MeasureFrames(state, engine, [&](long long frame) {
        SetFinger(engine, frame % 2 == 0, ButtonGrid::Centre(static_cast<int>((frame / 2) % (Columns * Rows))));
    });
    state.counters["clicks"] = benchmark::Counter(static_cast<double>(grid.clicks));
}
BENCHMARK(BM_UIFrameTapping);

// The search alone, for the first button made: the one found last.
void BM_UIButtonAt(benchmark::State& state) {
    Engine engine(QuietSettings());
    ButtonGrid grid(engine);
    const Vec2 point = ButtonGrid::Centre(0);
    for (auto _ : state) benchmark::DoNotOptimize(engine.GetUI().ButtonAt(point));
}
BENCHMARK(BM_UIButtonAt);

}  // namespace
