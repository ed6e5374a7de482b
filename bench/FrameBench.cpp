// What a frame costs: the engine's frame over many components, the game
// scene's frame, loading the game scene (which every level attempt does),
// and the heap allocations of a steady frame, which must be none.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "BenchEngine.h"
#include "Platform/Core/Engine.h"

namespace {

using namespace Platform;
using namespace BrindleBench;

// A typical small behaviour: moves its object a little every frame.
class Drifter : public Component {
protected:
    void OnUpdate() override {
        Transform& t = GetTransform();
        t.SetLocalPosition(t.LocalPosition() + Vec3{0.0f, 0.0f, 4.0f * GetEngine().GetTime().DeltaTime()});
    }
};

void FillWithDrifters(Engine& engine, int count) {
    for (int i = 0; i < count; ++i) engine.ActiveScene().CreateObject("Drifter").AddComponent<Drifter>();
}

void BM_FrameWith5000Components(benchmark::State& state) {
    Engine engine(GameSettings());
    FillWithDrifters(engine, 5000);
    engine.Frame(1.0f / 60.0f);
    for (auto _ : state) engine.Frame(1.0f / 60.0f);
    state.SetItemsProcessed(state.iterations() * 5000);
}
BENCHMARK(BM_FrameWith5000Components);

// What the frame above is measured against: the same 5,000 transform writes
// made by a bare loop of virtual calls, without the engine's frame around them.
class BareStep {
public:
    explicit BareStep(Transform& transform) : m_Transform(transform) {}
    virtual ~BareStep() = default;
    virtual void Step(float deltaTime) {
        m_Transform.SetLocalPosition(m_Transform.LocalPosition() + Vec3{0.0f, 0.0f, 4.0f * deltaTime});
    }

private:
    Transform& m_Transform;
};

void BM_BareVirtualLoop5000Writes(benchmark::State& state) {
    Engine engine(GameSettings());
    std::vector<std::unique_ptr<BareStep>> steps;
    for (int i = 0; i < 5000; ++i)
        steps.push_back(std::make_unique<BareStep>(engine.ActiveScene().CreateObject("Drifter").GetTransform()));
    for (auto _ : state) {
        for (const auto& step : steps) step->Step(1.0f / 60.0f);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * 5000);
}
BENCHMARK(BM_BareVirtualLoop5000Writes);

// Heap allocations per steady frame, reported as a counter (must be 0).
void ReportSteadyAllocations(benchmark::State& state, Engine& engine) {
    for (int i = 0; i < 120; ++i) engine.Frame(1.0f / 60.0f);
    TimeSteadyFrames(state, engine, 1.0f / 60.0f);
}

void BM_SteadyFrameAllocations5000Components(benchmark::State& state) {
    Engine engine(GameSettings());
    FillWithDrifters(engine, 5000);
    ReportSteadyAllocations(state, engine);
}
BENCHMARK(BM_SteadyFrameAllocations5000Components);

void BM_GameSceneFrame(benchmark::State& state) {
    Engine engine(GameSettings());
    RegisterTypes(engine);
    if (!engine.Scenes().LoadNow("Level_1")) {
        state.SkipWithError("the game scene did not load");
        return;
    }
    ReportSteadyAllocations(state, engine);
}
BENCHMARK(BM_GameSceneFrame);

// Every level attempt reloads the game scene; the files are read only once.
void BM_LoadGameSceneKept(benchmark::State& state) {
    Engine engine(GameSettings());
    RegisterTypes(engine);
    if (!engine.Scenes().LoadNow("Level_1")) {
        state.SkipWithError("the game scene did not load");
        return;
    }
    for (auto _ : state) {
        engine.Scenes().LoadNow("Level_1");
        engine.Frame(1.0f / 60.0f);
    }
    // What a restart makes: the objects of the scene, of the kept form's.
    state.counters["scene_objects"] = static_cast<double>(engine.ActiveScene().ObjectCount());
    state.counters["kept_objects"] = static_cast<double>(engine.Content().Templates().ObjectCount());
}
BENCHMARK(BM_LoadGameSceneKept)->Unit(benchmark::kMicrosecond);

// The first load of a run: reading and checking every file of the scene.
void BM_LoadGameSceneFromFiles(benchmark::State& state) {
    for (auto _ : state) {
        Engine engine(GameSettings());
        RegisterTypes(engine);
        if (!engine.Scenes().LoadNow("Level_1")) {
            state.SkipWithError("the game scene did not load");
            return;
        }
    }
}
BENCHMARK(BM_LoadGameSceneFromFiles)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
