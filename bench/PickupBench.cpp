// What the track's own furniture costs in a frame: 200 waiting pickups
// (coins, gold bars and keys bobbing and turning) and 40 moving props
// (swings and spins on kinematic bodies, rotation curves, hold buttons
// querying physics), on the short test track with its runner and level
// flow. Reported: the median and worst frame, and the heap allocations of a
// steady frame, which must be none.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "BenchEngine.h"
#include "Gameplay/RotationCurve.h"
#include "Gameplay/Spin.h"
#include "Gameplay/Swing_A.h"
#include "Platform/Core/Engine.h"
#include "Platform/Physics/BoxCollider.h"
#include "Platform/Physics/Rigidbody.h"
#include "Platform/Physics/SphereCollider.h"
#include "support/AllocationCounter.h"

namespace {

using namespace Platform;
using namespace BrindleBench;

constexpr int Pickups = 200;
constexpr int PropsOfEachKind = 10;  // swings, spins, rotation curves, hold buttons
constexpr float FrameTime = 1.0f / 60.0f;
constexpr int WarmUpFrames = 120;

// An obstacle moved by its own component, as the levels build them.
template <class Mover>
Mover& MovingBlock(Engine& engine, const std::string& name, Vec3 position) {
    GameObject& block = engine.ActiveScene().CreateObject(name);
    block.SetTag("Block");
    block.GetTransform().SetPosition(position);
    auto* mover = block.AddComponent<Mover>();
    block.AddComponent<BoxCollider>()->SetSize({1.2f, 1.0f, 1.0f});
    block.AddComponent<Rigidbody>()->SetIsKinematic(true);
    return *mover;
}

// Pickups ahead of the runner, out of everyone's reach, and the props among
// them. Pickups need no collider; `pickupTriggers` gives each a trigger
// sphere all the same, to show what one costs among moving obstacles.
void FurnishTrack(Engine& engine, bool pickupTriggers) {
    const char* kinds[] = {"prefabs/Coin", "prefabs/Coin", "prefabs/GoldBar", "prefabs/Key"};
    for (int i = 0; i < Pickups; ++i) {
        const Vec3 at{static_cast<float>(i % 5) - 2.0f, 0.5f, 5.0f + 0.2f * static_cast<float>(i)};
        GameObject& pickup = engine.Instantiate(*engine.Content().GetPrefab(kinds[i % 4]), at, Quat(1, 0, 0, 0));
        if (!pickupTriggers) continue;
        auto* trigger = pickup.AddComponent<SphereCollider>();
        trigger->SetRadius(0.5f);
        trigger->SetIsTrigger(true);
    }
    for (int i = 0; i < PropsOfEachKind; ++i) {
        const float z = 6.0f + 4.0f * static_cast<float>(i);
        auto& swing = MovingBlock<Swing_A>(engine, "Swing", {0.0f, 0.5f, z});
        swing.Axis = {1, 0, 0};
        swing.Radius = 2.0f;
        swing.Speed = 0.4f;
        swing.m_IsActive = true;
        auto& spin = MovingBlock<Spin>(engine, "Spinner", {-3.0f, 0.5f, z + 1.0f});
        spin.Axis = {0, 90, 0};
        spin.Speed = 1.0f;
        auto& arm = MovingBlock<RotationCurve>(engine, "Pendulum", {3.0f, 3.0f, z + 2.0f});
        arm.m_Curve = AnimationCurve{{0.0f, -50.0f, 0.0f, 0.0f}, {0.5f, 50.0f, 0.0f, 0.0f}, {1.0f, -50.0f, 0.0f, 0.0f}};
        arm.Axis = {0, 0, 1};
        arm.Speed = 0.35f;
        engine.Instantiate(*engine.Content().GetPrefab("prefabs/HoldButton"), {2.0f, 0.0f, z + 3.0f}, Quat(1, 0, 0, 0));
    }
}

double Median(std::vector<double> values) {
    if (values.empty()) return 0.0;
    std::nth_element(values.begin(), values.begin() + static_cast<long>(values.size() / 2), values.end());
    return values[values.size() / 2];
}

void BM_PickupsAndPropsFrame(benchmark::State& state) {
    Engine engine(QuietSettings(BRINDLE_SOURCE_DIR "/tests/fixtures/pick"));
    RegisterTypes(engine);
    if (!engine.Scenes().LoadNow("Track")) {
        state.SkipWithError("the test track did not load");
        return;
    }
    engine.Frame(FrameTime);
    FurnishTrack(engine, state.range(0) != 0);
    for (int i = 0; i < WarmUpFrames; ++i) engine.Frame(FrameTime);

    std::vector<double> microseconds;
    microseconds.reserve(1 << 20);
    std::size_t allocations = 0;
    for (auto _ : state) {
        const std::size_t before = BrindleTest::AllocationCount();
        const auto start = std::chrono::steady_clock::now();
        engine.Frame(FrameTime);
        const auto end = std::chrono::steady_clock::now();
        allocations += BrindleTest::AllocationCount() - before;
        if (microseconds.size() < microseconds.capacity())
            microseconds.push_back(std::chrono::duration<double, std::micro>(end - start).count());
    }
    state.counters["median_us"] = Median(microseconds);
    state.counters["worst_us"] =
        microseconds.empty() ? 0.0 : *std::max_element(microseconds.begin(), microseconds.end());
    state.counters["allocations_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
}
// Argument: 0 pickups without colliders, 1 each with a trigger sphere.
BENCHMARK(BM_PickupsAndPropsFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
