// What one world pose costs at the depths the game uses: a team mate's body
// hangs two steps below the level, a ball point three. Reading the world
// position, setting it, and the full matrix the renderer asks for.

#include <benchmark/benchmark.h>

#include "BenchEngine.h"
#include "Platform/Core/Engine.h"

namespace {

using namespace Platform;
using namespace BrindleBench;

// A chain `depth` long, each link turned, moved and scaled a little.
class Chain {
public:
    explicit Chain(int depth, Vec3 scale) {
        Transform* parent = nullptr;
        for (int i = 0; i < depth; ++i) {
            Transform& link = engine.ActiveScene().CreateObject("Link", parent).GetTransform();
            link.SetLocalPosition({0.5f, 0.25f, 1.0f + static_cast<float>(i)});
            link.SetLocalRotation(Math::EulerDegrees({10.0f, 30.0f * static_cast<float>(i + 1), 5.0f}));
            link.SetLocalScale(scale);
            parent = &link;
        }
        leaf = parent;
    }

    Engine engine{QuietSettings()};
    Transform* leaf = nullptr;
};

Vec3 ScaleFor(const benchmark::State& state) { return state.range(1) ? Vec3{1.0f, 2.0f, 0.5f} : Vec3{1.5f}; }

void BM_TransformPosition(benchmark::State& state) {
    Chain chain(static_cast<int>(state.range(0)), ScaleFor(state));
    for (auto _ : state) benchmark::DoNotOptimize(chain.leaf->Position());
}
BENCHMARK(BM_TransformPosition)->ArgsProduct({{1, 3, 6}, {0, 1}})->ArgNames({"depth", "nonuniform"});

void BM_TransformSetPosition(benchmark::State& state) {
    Chain chain(static_cast<int>(state.range(0)), ScaleFor(state));
    float z = 0.0f;
    for (auto _ : state) {
        z += 0.001f;
        chain.leaf->SetPosition({1.0f, 0.0f, z});
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_TransformSetPosition)->ArgsProduct({{1, 3, 6}, {0, 1}})->ArgNames({"depth", "nonuniform"});

void BM_TransformSetRotation(benchmark::State& state) {
    Chain chain(static_cast<int>(state.range(0)), Vec3{1.5f});
    const Quat turns[2] = {Math::EulerDegrees({0.0f, 20.0f, 0.0f}), Math::EulerDegrees({5.0f, -20.0f, 0.0f})};
    int turn = 0;
    for (auto _ : state) {
        turn ^= 1;
        chain.leaf->SetRotation(turns[turn]);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_TransformSetRotation)->Arg(1)->Arg(3)->Arg(6)->ArgName("depth");

void BM_TransformLocalToWorld(benchmark::State& state) {
    Chain chain(static_cast<int>(state.range(0)), Vec3{1.5f});
    for (auto _ : state) benchmark::DoNotOptimize(chain.leaf->LocalToWorld());
}
BENCHMARK(BM_TransformLocalToWorld)->Arg(1)->Arg(3)->Arg(6)->ArgName("depth");

}  // namespace
