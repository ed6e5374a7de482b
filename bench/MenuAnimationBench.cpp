// What the menu animations cost a frame: 70 screen elements (a level grid's
// worth) that rock, pulse and turn by the game clock, a third of each, with
// the heap allocations of a steady frame (must be 0).

#include <benchmark/benchmark.h>

#include <string>

#include "BenchEngine.h"
#include "Platform/Core/Engine.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "UI/UIAnimation_Shake_A.h"
#include "UI/UIAnimation_Shake_B.h"
#include "UI/UIAnimation_Spin.h"

namespace {

using namespace Platform;
using namespace BrindleBench;

constexpr float FrameTime = 1.0f / 60.0f;
constexpr int Elements = 70;

void BM_MenuAnimationsFrame(benchmark::State& state) {
    Engine engine(QuietSettings());
    Scene& scene = engine.ActiveScene();
    GameObject& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<Canvas>();
    for (int i = 0; i < Elements; ++i) {
        GameObject& element = scene.CreateObject("Element_" + std::to_string(i), &canvas.GetTransform());
        element.AddComponent<RectTransform>();
        element.AddComponent<Image>();
        if (i % 3 == 0) element.AddComponent<Dunro::Brindle::UI::UIAnimation_Shake_A>();
        if (i % 3 == 1) element.AddComponent<Dunro::Brindle::UI::UIAnimation_Shake_B>();
        if (i % 3 == 2) element.AddComponent<Dunro::Brindle::UI::UIAnimation_Spin>();
    }
    for (int i = 0; i < 60; ++i) engine.Frame(FrameTime);
    TimeSteadyFrames(state, engine, FrameTime);
    state.counters["animated_elements"] = benchmark::Counter(Elements);
}
BENCHMARK(BM_MenuAnimationsFrame);

}  // namespace
