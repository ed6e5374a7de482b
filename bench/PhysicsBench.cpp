// What the physics of the heavy level costs: 60 team mates and 30 enemies as
// kinematic capsules moved every frame, 200 pickups as static triggers (their
// models bob), 40 moving obstacles (swings and spinners, without bodies), a
// runner, his carried ball and the track. Every frame moves them all, runs
// the 91 hit queries of radius 0.3 (runner, team mates, enemies) and one
// fixed step. Reported: the median and worst frame, and the heap blocks a
// steady frame takes (ours and the rigid-body library's), which must be 0.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

#include "BenchEngine.h"
#include "Platform/Core/Engine.h"
#include "Platform/Physics/BoxCollider.h"
#include "Platform/Physics/CapsuleCollider.h"
#include "Platform/Physics/PhysicsWorld.h"
#include "Platform/Physics/Rigidbody.h"
#include "Platform/Physics/SphereCollider.h"
#include "support/AllocationCounter.h"

namespace {

using namespace Platform;
using namespace BrindleBench;

constexpr int TeamMates = 60;
constexpr int Enemies = 30;
constexpr int Pickups = 200;
constexpr int Obstacles = 40;
constexpr float TrackLength = 200.0f;

float Clock(const Component& c) { return static_cast<float>(c.GetEngine().GetTime().Clock()); }
float FrameTime(const Component& c) { return c.GetEngine().GetTime().DeltaTime(); }

// Something that moves every frame and asks what it touches, as the runner,
// a team mate and an enemy do.
class Walker : public Component {
public:
    Vec3 start{0.0f};
    float speed = 4.0f;
    float sway = 0.0f;

protected:
    void OnCreate() override { m_Found.reserve(16); }
    void OnUpdate() override {
        Transform& t = GetTransform();
        const float z = std::fmod(start.z + speed * Clock(*this), TrackLength);
        t.SetPosition({start.x + sway * std::sin(2.0f * Clock(*this) + start.z), start.y, z});
        GetEngine().Physics().OverlapSphere(t.Position(), 0.3f, m_Found);
        benchmark::DoNotOptimize(m_Found.data());
    }

private:
    std::vector<Collider*> m_Found;
};

// A swing along x or a spinner, moved by its transform.
class Prop : public Component {
public:
    Vec3 centre{0.0f};
    bool spins = false;

protected:
    void OnUpdate() override {
        Transform& t = GetTransform();
        if (spins)
            t.SetLocalRotation(Math::AngleAxisDegrees(90.0f * Clock(*this), Math::Up));
        else
            t.SetPosition(centre + Vec3{3.0f * std::sin(Clock(*this)), 0.0f, 0.0f});
    }
};

// A pickup's model bobbing below it; it has no collider of its own.
class Bob : public Component {
protected:
    void OnUpdate() override {
        GetTransform().SetLocalPosition({0.0f, 0.2f * std::sin(4.0f * Clock(*this)), 0.0f});
        benchmark::DoNotOptimize(FrameTime(*this));
    }
};

GameObject& Place(Scene& scene, const char* name, const char* tag, Vec3 position, Transform* parent = nullptr) {
    GameObject& object = scene.CreateObject(name, parent);
    object.SetTag(tag);
    object.GetTransform().SetPosition(position);
    return object;
}

void AddWalker(GameObject& object, Vec3 start, float sway, bool colliders) {
    if (colliders) {
        auto* shape = object.AddComponent<CapsuleCollider>();
        shape->SetRadius(0.3f);
        shape->SetHeight(1.8f);
        shape->SetCenter({0.0f, 0.9f, 0.0f});
    }
    object.AddComponent<Rigidbody>()->SetIsKinematic(true);
    auto* walker = object.AddComponent<Walker>();
    walker->start = start;
    walker->sway = sway;
}

// Without colliders the same objects move and nothing else happens: the
// difference is what physics costs.
void BuildHeavyLevel(Scene& scene, bool colliders) {
    GameObject& track = Place(scene, "Track", "Untagged", {0.0f, -0.5f, TrackLength / 2.0f});
    if (colliders) track.AddComponent<BoxCollider>()->SetSize({8.0f, 1.0f, TrackLength});

    GameObject& runner = Place(scene, "Runner", "Player", {0.0f, 0.0f, 0.0f});
    AddWalker(runner, {0.0f, 0.0f, 0.0f}, 1.0f, colliders);
    GameObject& ballPoint = Place(scene, "BallPoint", "Untagged", {0.0f, 0.2f, 0.6f}, &runner.GetTransform());
    GameObject& ball = Place(scene, "Ball", "Ball", {0.0f, 0.2f, 0.6f}, &ballPoint.GetTransform());
    if (colliders) ball.AddComponent<SphereCollider>()->SetRadius(0.2f);
    auto* ballBody = ball.AddComponent<Rigidbody>();
    ballBody->SetIsKinematic(true);
    ballBody->SetDetectCollisions(false);

    for (int i = 0; i < TeamMates; ++i) {
        const Vec3 start{-3.5f + 7.0f * static_cast<float>(i % 8) / 7.0f, 0.0f, 2.0f + 3.0f * static_cast<float>(i)};
        AddWalker(Place(scene, "Teammate", "NPC", start), start, 0.5f, colliders);
    }
    for (int i = 0; i < Enemies; ++i) {
        const Vec3 start{-3.0f + 6.0f * static_cast<float>(i % 5) / 4.0f, 0.0f, 10.0f + 6.0f * static_cast<float>(i)};
        AddWalker(Place(scene, "Enemy", "Enemy", start), start, 1.5f, colliders);
    }
    for (int i = 0; i < Pickups; ++i) {
        const Vec3 at{-3.0f + 6.0f * static_cast<float>(i % 7) / 6.0f, 0.5f, 1.0f * static_cast<float>(i)};
        GameObject& pickup = Place(scene, "Coin", "Untagged", at);
        if (colliders && i % 10 == 9) pickup.AddComponent<BoxCollider>()->SetSize({0.6f, 0.3f, 0.3f});
        if (colliders && i % 10 != 9) pickup.AddComponent<SphereCollider>()->SetRadius(0.4f);
        if (colliders) pickup.GetComponent<Collider>()->SetIsTrigger(true);
        Place(scene, "Model", "Untagged", at, &pickup.GetTransform()).AddComponent<Bob>();
    }
    for (int i = 0; i < Obstacles; ++i) {
        const Vec3 at{0.0f, 0.5f, 5.0f + 5.0f * static_cast<float>(i)};
        GameObject& obstacle = Place(scene, "Obstacle", "Block", at);
        if (colliders && i % 2 == 0) obstacle.AddComponent<BoxCollider>()->SetSize({2.0f, 1.0f, 0.5f});
        if (colliders && i % 2 != 0) obstacle.AddComponent<SphereCollider>()->SetRadius(0.6f);
        auto* prop = obstacle.AddComponent<Prop>();
        prop->centre = at;
        prop->spins = i % 4 == 1;
    }
}

std::size_t AllocationsSoFar() { return BrindleTest::AllocationCount() + PhysicsWorld::LibraryAllocations(); }

// Frames of 1/50 s (the argument 50: every frame runs exactly one fixed
// step) or 1/60 s (five frames in six run one).
void BM_HeavyLevelPhysicsFrame(benchmark::State& state) {
    const float frameTime = 1.0f / static_cast<float>(state.range(0));
    Engine engine(QuietSettings());
    BuildHeavyLevel(engine.ActiveScene(), true);
    for (int i = 0; i < 300; ++i) engine.Frame(frameTime);

    std::vector<double> frames;
    frames.reserve(1 << 20);
    std::size_t allocations = 0;
    for (auto _ : state) {
        const std::size_t before = AllocationsSoFar();
        const auto start = std::chrono::steady_clock::now();
        engine.Frame(frameTime);
        const auto end = std::chrono::steady_clock::now();
        allocations += AllocationsSoFar() - before;
        if (frames.size() < frames.capacity())
            frames.push_back(std::chrono::duration<double, std::micro>(end - start).count());
    }
    std::sort(frames.begin(), frames.end());
    state.counters["median_us"] = frames[frames.size() / 2];
    state.counters["worst_us"] = frames.back();
    state.counters["allocations_per_frame"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations());
    state.counters["colliders"] = static_cast<double>(engine.Physics().ColliderCount());
}
BENCHMARK(BM_HeavyLevelPhysicsFrame)->Arg(50)->Arg(60)->Unit(benchmark::kMicrosecond);

// The same frame without physics: what the movers cost by themselves.
void BM_HeavyLevelFrameWithoutColliders(benchmark::State& state) {
    Engine engine(QuietSettings());
    BuildHeavyLevel(engine.ActiveScene(), false);
    for (int i = 0; i < 300; ++i) engine.Frame(PhysicsWorld::FixedStep);
    for (auto _ : state) engine.Frame(PhysicsWorld::FixedStep);
}
BENCHMARK(BM_HeavyLevelFrameWithoutColliders)->Unit(benchmark::kMicrosecond);

}  // namespace
