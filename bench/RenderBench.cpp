// What drawing costs. The heavy level (the scene "Bench_Heavy") in play,
// drawn at 720x1280 through Mesa's software renderer on a private Xvfb: the
// draw calls and triangles of a frame, the median and worst frame (game and
// drawing together, and drawing alone), and the heap allocations of a steady
// drawn frame, which must be none. Without Xvfb each benchmark skips, saying
// why.
//
// The allocations are counted with Mesa's plain software rasteriser, in a
// smaller window of the same shape: the faster one compiles shader variants
// through LLVM as it goes, and LLVM's allocations would hide ours.
//
// Until every mesh the content names has its file under content/meshes, a
// name without one is drawn as a stand-in ball of 80 triangles, so the batches
// are those of the real scene; "stand_in_meshes" says how many there were.

#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "BenchEngine.h"
#include "Gameplay/GameControl.h"
#include "Platform/Core/Engine.h"
#include "Platform/Render/Gl/GlRenderer.h"
#include "Platform/Render/Mesh.h"
#include "Platform/Render/MeshRenderer.h"
#include "support/AllocationCounter.h"
#include "unit/Render/GlTestWindow.h"
#include "unit/Sdl/XvfbDisplay.h"

namespace {

using namespace Platform;
using namespace BrindleBench;
using Clock = std::chrono::steady_clock;

struct Surface {
    int width;
    int height;
};
constexpr Surface Phone{720, 1280};
constexpr Surface Small{180, 320};
constexpr float FrameTime = 1.0f / 60.0f;
// 20 seconds of running: most of the heavy track.
constexpr int FramesInPlay = 1200;
constexpr int WarmUpFrames = 60;

// A ball of 8 slices and 6 stacks round the origin, half a unit across.
std::unique_ptr<Mesh> StandInMesh() {
    constexpr int Slices = 8;
    constexpr int Stacks = 6;
    Submesh ball;
    for (int stack = 0; stack <= Stacks; ++stack) {
        const float polar = Math::Pi * static_cast<float>(stack) / Stacks;
        for (int slice = 0; slice < Slices; ++slice) {
            const float around = 2.0f * Math::Pi * static_cast<float>(slice) / Slices;
            ball.m_Positions.insert(ball.m_Positions.end(),
                                    {0.5f * std::sin(polar) * std::cos(around), 0.5f * std::cos(polar),
                                     0.5f * std::sin(polar) * std::sin(around)});
        }
    }
    for (int stack = 0; stack < Stacks; ++stack) {
        for (int slice = 0; slice < Slices; ++slice) {
            const int a = stack * Slices + slice;
            const int b = stack * Slices + (slice + 1) % Slices;
            ball.m_Triangles.insert(ball.m_Triangles.end(), {a, b, a + Slices, b, b + Slices, a + Slices});
        }
    }
    auto mesh = std::make_unique<Mesh>();
    mesh->m_Submeshes.push_back(std::move(ball));
    return mesh;
}

// Every mesh name of the scene's renderers, hidden ones too, that has no file yet.
int AddStandIns(Engine& engine) {
    std::vector<MeshRenderer*> renderers;
    engine.ActiveScene().FindComponents(renderers, true);
    std::set<std::string> missing;
    for (const MeshRenderer* renderer : renderers) {
        const std::filesystem::path file = engine.Content().Root() / (Mesh::ContentPath(renderer->m_Mesh) + ".json");
        if (!std::filesystem::exists(file)) missing.insert(renderer->m_Mesh);
    }
    for (const std::string& name : missing) engine.Content().AddAsset(Mesh::ContentPath(name), StandInMesh());
    return static_cast<int>(missing.size());
}

// A finger weaving across the lower part of the screen.
void Weave(Engine& engine, long long frame) {
    const float width = static_cast<float>(engine.GetInput().ScreenWidth());
    const float x = width * (0.5f + 0.11f * static_cast<float>((frame / 40) % 3 - 1));
    const Touch finger{1, Vec2{x, 0.3f * static_cast<float>(engine.GetInput().ScreenHeight())}};
    engine.GetInput().SetTouches(&finger, 1);
}

// The heavy level in play, in a window of the phone's size.
struct DrawnLevel {
    explicit DrawnLevel(Surface size) : surface(size) {}

    Surface surface;
    BrindleTest::XvfbDisplay display;
    std::optional<BrindleTest::GlTestWindow> window;
    std::optional<Engine> engine;
    std::optional<GlRenderer> renderer;
    int standIns = 0;
    long long frame = 0;

    bool Start(benchmark::State& state) {
        if (!display.Started()) {
            state.SkipWithError(("Xvfb cannot start: " + display.Failure()).c_str());
            return false;
        }
        window.emplace(surface.width, surface.height);
        if (!window->Opened()) {
            state.SkipWithError(window->Failure().c_str());
            return false;
        }
        engine.emplace(GameSettings());
        RegisterTypes(*engine);
        engine->GetInput().SetScreenSize(surface.width, surface.height);
        if (!engine->Scenes().LoadNow("Bench_Heavy")) {
            state.SkipWithError("the scene Bench_Heavy did not load");
            return false;
        }
        standIns = AddStandIns(*engine);
        renderer.emplace(*engine);
        engine->Frame(FrameTime);
        if (auto* flow = Dunro::Brindle::Gameplay::GameControl::Current()) flow->PlayLevel();
        for (int i = 0; i < WarmUpFrames; ++i) Frame();
        return true;
    }

    void Play() {
        Weave(*engine, ++frame);
        engine->Frame(FrameTime);
    }

    // Mesa draws when the picture is shown: the frame ends there.
    void Draw() {
        renderer->Render(Vec2{surface.width, surface.height});
        window->Present();
    }

    void Frame() {
        Play();
        Draw();
    }

    ~DrawnLevel() {
        // The device's objects go while the context is there.
        renderer.reset();
        engine.reset();
        window.reset();
    }
};

double Micros(Clock::duration d) { return std::chrono::duration<double, std::micro>(d).count(); }

void BM_HeavyLevelDrawnFrame(benchmark::State& state) {
    DrawnLevel level(Phone);
    if (!level.Start(state)) return;
    std::vector<double> frames;
    std::vector<double> drawing;
    frames.reserve(FramesInPlay);
    drawing.reserve(FramesInPlay);
    long long drawCalls = 0;
    long long triangles = 0;
    int mostDrawCalls = 0;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        level.Play();
        const Clock::time_point played = Clock::now();
        level.Draw();
        const Clock::time_point end = Clock::now();
        frames.push_back(Micros(end - start));
        drawing.push_back(Micros(end - played));
        const RenderStats stats = level.renderer->LastFrameStats();
        drawCalls += stats.drawCalls;
        triangles += stats.triangles;
        mostDrawCalls = std::max(mostDrawCalls, stats.drawCalls);
    }
    std::sort(frames.begin(), frames.end());
    std::sort(drawing.begin(), drawing.end());
    const auto iterations = static_cast<double>(state.iterations());
    state.counters["draw_calls"] = static_cast<double>(drawCalls) / iterations;
    state.counters["most_draw_calls"] = mostDrawCalls;
    state.counters["triangles"] = static_cast<double>(triangles) / iterations;
    state.counters["median_ms"] = frames[frames.size() / 2] / 1000.0;
    state.counters["worst_ms"] = frames.back() / 1000.0;
    state.counters["drawing_median_ms"] = drawing[drawing.size() / 2] / 1000.0;
    state.counters["drawing_worst_ms"] = drawing.back() / 1000.0;
    state.counters["stand_in_meshes"] = level.standIns;
}
BENCHMARK(BM_HeavyLevelDrawnFrame)->Iterations(FramesInPlay)->Unit(benchmark::kMillisecond);

// The renderer's own heap allocations in a steady frame: the lists and
// buffers keep their capacity, so this is 0.
void BM_HeavyLevelDrawingAllocations(benchmark::State& state) {
    DrawnLevel level(Small);
    setenv("GALLIUM_DRIVER", "softpipe", 1);
    const bool started = level.Start(state);
    unsetenv("GALLIUM_DRIVER");
    if (!started) return;
    std::size_t allocations = 0;
    for (auto _ : state) {
        level.Play();
        const std::size_t before = BrindleTest::AllocationCount();
        level.Draw();
        allocations += BrindleTest::AllocationCount() - before;
    }
    state.counters["allocations_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_HeavyLevelDrawingAllocations)->Iterations(120)->Unit(benchmark::kMillisecond);

}  // namespace
