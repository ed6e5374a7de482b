// What the runner and the follow camera cost in a frame of play: steering
// from a finger, a dash now and then, the dribble, the hit test's sphere
// query among obstacles, and the camera's framing and shake; and the heap
// allocations of such a frame, which must be none.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "BenchEngine.h"
#include "Data/Ball.h"
#include "Data/DataStorage.h"
#include "Data/Items.h"
#include "Data/Outfit.h"
#include "Data/PlayerSkin.h"
#include "Gameplay/Ball.h"
#include "Gameplay/CameraControl.h"
#include "Gameplay/FinishLine.h"
#include "Gameplay/GameControl.h"
#include "Gameplay/Level.h"
#include "Gameplay/Player.h"
#include "Gameplay/ShootTarget.h"
#include "Gameplay/TouchControl.h"
#include "Platform/Animation/Animator.h"
#include "Platform/Core/Engine.h"
#include "Platform/Physics/Rigidbody.h"
#include "Platform/Physics/SphereCollider.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/Material.h"
#include "Platform/Render/MeshRenderer.h"
#include "Platform/Render/ParticleEffect.h"
#include "support/AllocationCounter.h"

namespace {

using namespace Platform;
using namespace BrindleBench;
namespace Data = Dunro::Brindle::Data;
namespace Gameplay = Dunro::Brindle::Gameplay;

// At this step the 45-frame sway in PlayFrame lasts 0.75 s and the 120-frame dash interval lasts 2
// s; changing it changes both.
constexpr float FrameTime = 1.0f / 60.0f;
// Far enough that no run of the benchmark reaches the line.
constexpr float FinishZ = 1.0e6f;
constexpr int Obstacles = 40;

// The content store takes ownership through the unique_ptr, and callers keep only a reference into
// it. The cast is unchecked and holds because the object was made as a T in the same expression.
template <class T>
T& AddAsset(Engine& engine, const std::string& path) {
    return static_cast<T&>(engine.Content().AddAsset(path, std::make_unique<T>()));
}

// Wires by hand the references the Player component needs. Items and store are kept as plain
// pointers, so both must outlive the runner; here the engine's content holds them. The items'
// lists may still be empty at this point, since BuildRunningScene fills them afterwards.
GameObject& RunnerTemplate(Engine& engine, Data::Items& items, Data::DataStorage& store) {
    Scene& templates = engine.Content().Templates();
    GameObject& runner = templates.CreateObject("Runner");
    runner.SetTag("Player");
    runner.AddComponent<SphereCollider>()->SetRadius(0.3f);
    runner.AddComponent<Rigidbody>()->SetIsKinematic(true);
    auto* animator = runner.AddComponent<Animator>();
    // The parameter names are listed here because no animation asset is loaded to supply them.
    animator->m_Bools = {"IsRunning", "IsDashing"};
    animator->m_Triggers = {"Shoot", "Die", "Celebrate"};
    auto* player = runner.AddComponent<Gameplay::Player>();
    player->m_MyAnimator = animator;
    player->m_Items = &items;
    player->m_DataStorage = &store;
    // Parented to the runner, so the point moves and turns with it.
    player->m_BallPoint = &templates.CreateObject("BallPoint", &runner.GetTransform());
    GameObject& body = templates.CreateObject("Body", &runner.GetTransform());
    player->m_MainMesh = body.AddComponent<MeshRenderer>();
    player->m_MainMesh->m_Materials = {&AddAsset<Material>(engine, "materials/Skin")};
    GameObject& dash = templates.CreateObject("Dash", &runner.GetTransform());
    player->m_DashParticle = dash.AddComponent<ParticleEffect>();
    player->m_DashParticle->m_Loop = true;
    return runner;
}

GameObject& BallTemplate(Engine& engine) {
    GameObject& ball = engine.Content().Templates().CreateObject("Ball");
    ball.SetTag("Ball");
    ball.AddComponent<SphereCollider>()->SetRadius(0.175f);
    ball.AddComponent<Rigidbody>();
    ball.AddComponent<Gameplay::Ball>();
    return ball;
}

// A level that never ends, obstacles above the track where the hit test's
// query sees them but never touches them, the camera and the finger.
void BuildRunningScene(Engine& engine) {
    auto& store = AddAsset<Data::DataStorage>(engine, "data/DataStorage");
    auto& items = AddAsset<Data::Items>(engine, "data/Items");
    auto& skin = AddAsset<Data::PlayerSkin>(engine, "items/skins/Skin0");
    skin.m_Template = &RunnerTemplate(engine, items, store);
    items.m_PlayerSkins = {&skin};
    auto& outfit = AddAsset<Data::Outfit>(engine, "items/outfits/Outfit0");
    outfit.m_Material = &AddAsset<Material>(engine, "materials/Outfit0");
    items.m_Outfits = {&outfit};
    auto& ball = AddAsset<Data::Ball>(engine, "items/balls/Ball0");
    ball.m_Template = &BallTemplate(engine);
    items.m_balls = {&ball};

    Scene& scene = engine.ActiveScene();
    GameObject& levelObject = scene.CreateObject("Level_1");
    auto* level = levelObject.AddComponent<Gameplay::Level>();
    GameObject& finish = scene.CreateObject("Finish", &levelObject.GetTransform());
    // The blocks below end at z = 39, so the line lies far beyond them and the level stays in
    // play.
    finish.GetTransform().SetPosition({0, 0, FinishZ});
    finish.AddComponent<Gameplay::FinishLine>();
    scene.CreateObject("Target", &levelObject.GetTransform()).AddComponent<Gameplay::ShootTarget>();
    for (int i = 0; i < Obstacles; ++i) {
        GameObject& block = scene.CreateObject("Block", &levelObject.GetTransform());
        block.SetTag("Block");
        // Five columns, x from -2 to 2, with each block one unit further on than the last: block 7
        // stands at x = 0, z = 7. With radius 0.5 at height 3 a block reaches down to 2.5, clear
        // of the runner's 0.3 sphere at track level.
        block.GetTransform().SetPosition({static_cast<float>(i % 5) - 2.0f, 3.0f, static_cast<float>(i)});
        block.AddComponent<SphereCollider>()->SetRadius(0.5f);
    }
    GameObject& camera = scene.CreateObject("Camera");
    camera.AddComponent<Camera>();
    camera.AddComponent<Gameplay::CameraControl>();
    scene.CreateObject("Touch").AddComponent<TouchControl>();
    // Created hidden and activated only after the levels, items and store are assigned, so the
    // control does not wake with empty references.
    GameObject& flow = scene.CreateHiddenObject("GameControl");
    auto* control = flow.AddComponent<Gameplay::GameControl>();
    control->m_Levels = {level};
    control->m_Items = &items;
    control->m_DataStorage = &store;
    flow.SetActive(true);
    // One frame runs between activation and PlayLevel, so play starts on a scene the engine has
    // already stepped once.
    engine.Frame(FrameTime);
    control->PlayLevel();
}

// A finger swaying the runner from side to side, and a dash every 2 seconds.
void PlayFrame(Engine& engine, long long frame) {
    Input& input = engine.GetInput();
    // The order matters: open the input frame, set finger and key, then step the engine, so the
    // step sees the input that belongs to this frame number.
    input.BeginFrame();
    // Integer division picks the side: frames 0 to 44 hold the finger at x = 690, frames 45 to 89
    // at 390, and frame 90 goes back to 690.
    const float sway = (frame / 45) % 2 == 0 ? 150.0f : -150.0f;
    // The id stays 0 in every frame, so this is one finger that moves and not a series of new
    // taps.
    const Touch finger{0, Vec2{540.0f + sway, 400.0f}};
    input.SetTouches(&finger, 1);
    // The key is down for a single frame and up for the next 119, so each dash is a fresh press.
    const bool dash = frame % 120 == 0;
    input.SetKey(Key::Space, dash);
    engine.Frame(FrameTime);
}

// Runs 240 frames (4 s) untimed, with two dashes and several changes of side, so that first-use
// work is over. The frame number then carries on into the timed loop without a jump in the input;
// frame 240 is itself a dash frame.
void BM_RunnerAndCameraFrame(benchmark::State& state) {
    Engine engine(QuietSettings());
    BuildRunningScene(engine);
    long long frame = 0;
    for (; frame < 240; ++frame) PlayFrame(engine, frame);
    std::size_t allocations = 0;
    for (auto _ : state) {
        // The difference of two readings around PlayFrame leaves out whatever the benchmark
        // library allocates between iterations.
        const std::size_t before = BrindleTest::AllocationCount();
        PlayFrame(engine, frame++);
        allocations += BrindleTest::AllocationCount() - before;
    }
    // A runner that had died or finished would make the frames measure something else, so the
    // result is then marked as an error. Checking after the loop keeps the test out of the timing.
    if (Gameplay::Player::CurrentPlayer()->m_PlayerState != Gameplay::Player::State_Run)
        state.SkipWithError("the runner stopped running");
    // A fractional average, so a rare allocation still shows: one in 1000 frames reads as 0.001.
    state.counters["allocations_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_RunnerAndCameraFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
