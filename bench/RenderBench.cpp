// What drawing costs. The heavy level (the scene "Bench_Heavy") in play,
// drawn at 720x1280 through Mesa's software renderer on a private Xvfb: the
// draw calls and triangles of a frame, the median and worst frame (game and
// drawing together, and drawing alone), and the heap allocations of a steady
// drawn frame, which must be none. Without Xvfb each benchmark skips, saying
// why.
//
// Until every mesh the content names has its file under content/meshes, a
// name without one is drawn as a stand-in ball of 80 triangles, so the batches
// are those of the real scene; "stand_in_meshes" says how many there were.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "AllocationCounter.h"
#include "App/GameTypes.h"
#include "Gameplay/GameControl.h"
#include "Platform/Content/PlatformTypes.h"
#include "Platform/Core/Engine.h"
#include "Platform/Render/Gl/GlRenderer.h"
#include "Platform/Render/Mesh.h"
#include "Platform/Render/MeshRenderer.h"
#include "unit/Render/GlTestWindow.h"
#include "unit/Sdl/XvfbDisplay.h"

namespace {

using namespace Platform;
using Clock = std::chrono::steady_clock;

constexpr int Width = 720;
constexpr int Height = 1280;
constexpr float FrameTime = 1.0f / 60.0f;
// 20 seconds of running: most of the heavy track.
constexpr int FramesInPlay = 1200;
constexpr int WarmUpFrames = 60;

EngineSettings QuietSettings() {
    EngineSettings settings;
    settings.echoLog = false;
    settings.contentRoot = BRINDLE_SOURCE_DIR "/content";
    return settings;
}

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

void Weave(Engine& engine, long long frame) {
    const float x = 360.0f + 80.0f * static_cast<float>((frame / 40) % 3) - 80.0f;
    const Touch finger{1, Vec2{x, 400.0f}};
    engine.GetInput().SetTouches(&finger, 1);
}

// The heavy level in play, in a window of the phone's size.
struct DrawnLevel {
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
        window.emplace(Width, Height);
        if (!window->Opened()) {
            state.SkipWithError(window->Failure().c_str());
            return false;
        }
        engine.emplace(QuietSettings());
        RegisterPlatformTypes(engine->Registry());
        Brindle::RegisterGameTypes(engine->Registry());
        engine->GetInput().SetScreenSize(Width, Height);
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
        renderer->Render(Vec2{Width, Height});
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
    DrawnLevel level;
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
// buffers keep their capacity, so this is 0. (The driver's own memory is C
// and is not counted.)
void BM_HeavyLevelDrawingAllocations(benchmark::State& state) {
    DrawnLevel level;
    if (!level.Start(state)) return;
    std::size_t allocations = 0;
    for (auto _ : state) {
        level.Play();
        const std::size_t before = BrindleBench::AllocationCount();
        level.Draw();
        allocations += BrindleBench::AllocationCount() - before;
    }
    state.counters["allocations_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_HeavyLevelDrawingAllocations)->Iterations(300)->Unit(benchmark::kMillisecond);

}  // namespace
