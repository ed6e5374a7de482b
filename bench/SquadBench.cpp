// What the squad costs a frame: 60 team mates, half of them following the
// runner (each with its obstacle query) and half waiting along the track,
// and 30 enemies waiting ahead, in a level whose physics world holds the
// floor, 40 obstacles and the capsules of team mates and enemies. The whole
// engine frame is timed, physics step included; a second run without the
// squad's components shows what the rest of that frame costs. Steady frames
// must allocate nothing.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "BenchEngine.h"
#include "Data/DataStorage.h"
#include "Data/Items.h"
#include "Data/Outfit.h"
#include "Data/PlayerSkin.h"
#include "Gameplay/Enemy.h"
#include "Gameplay/FinishLine.h"
#include "Gameplay/GameControl.h"
#include "Gameplay/Level.h"
#include "Gameplay/Player.h"
#include "Gameplay/PlayerStartPoint.h"
#include "Gameplay/Teammate.h"
#include "Platform/Animation/Animator.h"
#include "Platform/Core/Engine.h"
#include "Platform/Physics/BoxCollider.h"
#include "Platform/Physics/CapsuleCollider.h"
#include "Platform/Physics/SphereCollider.h"
#include "Platform/Render/Material.h"
#include "Platform/Render/MeshRenderer.h"
#include "support/AllocationCounter.h"

namespace {

using namespace Platform;
using namespace BrindleBench;
namespace Data = Dunro::Brindle::Data;
namespace Gameplay = Dunro::Brindle::Gameplay;

constexpr int Followers = 30;
// Together with the followers this makes 60 team mates.
constexpr int WaitingMates = 30;
constexpr int Enemies = 30;
constexpr int Obstacles = 40;
constexpr float FrameTime = 1.0f / 60.0f;
// Beyond the last waiting mate (z = 117) and the last enemy (z = 188); the floor's place and
// length are derived from it too.
constexpr float FinishZ = 300.0f;

// Owns the engine and builds the whole world in its constructor, with or without the Teammate and
// Enemy components. Both variants get the same objects, colliders and animators, so their frame
// times can be compared.
class SquadScene {
public:
    // The order is fixed: the level needs the items and store from BuildAssets, and the squad
    // needs the level as its parent. The frame in between lets the game control start before any
    // follower joins.
    explicit SquadScene(bool withSquad) : m_WithSquad(withSquad) {
        BuildAssets();
        BuildLevel();
        engine.Frame(FrameTime);
        PlaceSquad();
    }

    // Public because RunSquadFrames steps it directly. The pointers below refer to objects it
    // holds, so they are valid only while it lives.
    Engine engine{QuietSettings()};

private:
    template <class T>
    T* Asset(const std::string& path) {
        return static_cast<T*>(&engine.Content().AddAsset(path, std::make_unique<T>()));
    }

    void BuildAssets() {
        m_Store = Asset<Data::DataStorage>("data/DataStorage");
        m_Items = Asset<Data::Items>("data/Items");
        // One outfit for each index below the store's OutfitCount, in index order, so a lookup by
        // such an index finds an entry.
        for (int i = 0; i < Data::DataStorage::OutfitCount; ++i) {
            auto* outfit = Asset<Data::Outfit>("items/outfits/Outfit" + std::to_string(i));
            outfit->m_Material = Asset<Material>("materials/outfits/Outfit" + std::to_string(i));
            m_Items->m_Outfits.push_back(outfit);
        }
        m_Plain = Asset<Material>("materials/Plain");
        Scene& templates = engine.Content().Templates();
        auto* skin = Asset<Data::PlayerSkin>("items/skins/Skin0");
        // The template has no collider, animator or mesh, so the runner adds none of their cost to
        // either run.
        GameObject& runner = templates.CreateObject("Runner");
        auto* player = runner.AddComponent<Gameplay::Player>();
        player->m_Items = m_Items;
        player->m_DataStorage = m_Store;
        skin->m_Template = &runner;
        m_Items->m_PlayerSkins.push_back(skin);
        // The coin and effect templates are bare objects, so a copy of one brings no component of
        // its own to run or draw.
        m_Items->m_PickupTemplate_Coin = &templates.CreateObject("Coin");
        m_Effect = &templates.CreateObject("Effect");
    }

    void BuildLevel() {
        Scene& scene = engine.ActiveScene();
        GameObject& levelObject = scene.CreateObject("Level_1");
        m_Level = &levelObject.GetTransform();
        auto* level = levelObject.AddComponent<Gameplay::Level>();
        scene.CreateObject("Start", m_Level).AddComponent<Gameplay::PlayerStartPoint>();
        GameObject& finish = scene.CreateObject("Finish", m_Level);
        finish.GetTransform().SetPosition({0.0f, 0.0f, FinishZ});
        finish.AddComponent<Gameplay::FinishLine>();
        GameObject& floor = scene.CreateObject("Floor", m_Level);
        // One unit thick and centred at -0.5, the floor has its top at y = 0, where the squad
        // stands. It is 320 long around z = 150, so it runs from -10 to 310 and also carries the
        // last follower row at z = -5.8.
        floor.GetTransform().SetPosition({0.0f, -0.5f, FinishZ / 2.0f});
        floor.AddComponent<BoxCollider>()->SetSize({10.0f, 1.0f, FinishZ + 20.0f});
        // Beside the track, beyond where followers may stand.
        for (int i = 0; i < Obstacles; ++i) {
            GameObject& block = scene.CreateObject("Block", m_Level);
            block.SetTag("Block");
            // Blocks come in pairs, left and right, 6 units apart along the track: blocks 0 and 1
            // share z = 0, and the last pair, 38 and 39, stands at z = 114.
            block.GetTransform().SetPosition({i % 2 == 0 ? -6.0f : 6.0f, 0.5f, 6.0f * static_cast<float>(i / 2)});
            block.AddComponent<BoxCollider>();
        }
        // Stays hidden until its level, items, store and backgrounds are set, because activation
        // puts the control to work.
        GameObject& flow = scene.CreateHiddenObject("GameControl");
        auto* control = flow.AddComponent<Gameplay::GameControl>();
        control->m_Levels = {level};
        control->m_Items = m_Items;
        control->m_DataStorage = m_Store;
        for (int t = 0; t < 5; ++t) control->m_LevelBackgrounds.push_back(&scene.CreateObject("Background"));
        flow.SetActive(true);
    }

    void PlaceSquad() {
        for (int i = 0; i < Followers; ++i) {
            // Five rows of six, 1.2 apart, behind z = 0: follower 8 is in column 2 of row 1, at x
            // = -0.6, z = -2.2.
            const Vec3 place{-3.0f + 1.2f * static_cast<float>(i % 6), 0.0f, -1.0f - 1.2f * static_cast<float>(i / 6)};
            Gameplay::Teammate* mate = PlaceMate(place);
            // Null in the run without the squad, where the body is placed but nobody joins. With
            // the squad, the mate is already active when it joins.
            if (mate) mate->AddTeammate(place);
        }
        // These are never added to the team, so they wait where they are put: three columns, z
        // from 30 to 117.
        for (int i = 0; i < WaitingMates; ++i)
            PlaceMate({-2.0f + 2.0f * static_cast<float>(i % 3), 0.0f, 30.0f + 3.0f * static_cast<float>(i)});
        // Alternating sides, z from 14 to 188; the nearest enemy starts 15 units ahead of the
        // front follower row.
        for (int i = 0; i < Enemies; ++i)
            PlaceEnemy({-1.5f + 3.0f * static_cast<float>(i % 2), 0.0f, 14.0f + 6.0f * static_cast<float>(i)});
    }

    // Returns the object still hidden; the caller adds its components and must then activate it.
    // The Body made here is the object's first child, which PlaceMate and PlaceEnemy rely on when
    // they fetch the mesh through Children()[0].
    GameObject& PlaceBody(const char* name, Vec3 position, std::vector<Material*> materials) {
        GameObject& object = engine.ActiveScene().CreateHiddenObject(name, m_Level);
        object.GetTransform().SetPosition(position);
        GameObject& body = engine.ActiveScene().CreateObject("Body", &object.GetTransform());
        body.AddComponent<MeshRenderer>()->m_Materials = std::move(materials);
        return object;
    }

    Gameplay::Teammate* PlaceMate(Vec3 position) {
        GameObject& object = PlaceBody("Teammate", position, {m_Plain, m_Plain, m_Plain});
        // As the level's prefab has it: a capsule that presses floor buttons.
        object.SetTag("NPC");
        object.AddComponent<CapsuleCollider>();
        auto* animator = object.AddComponent<Animator>();
        animator->m_Bools = {"IsRunning", "IsDashing"};
        animator->m_Triggers = {"Jump"};
        Gameplay::Teammate* mate = nullptr;
        // Only the component depends on the flag; tag, capsule, animator and mesh are there in
        // both runs and count as the rest of the frame.
        if (m_WithSquad) {
            mate = object.AddComponent<Gameplay::Teammate>();
            // Three entries, one for each material slot given to PlaceBody above; keep the two
            // lists the same length.
            mate->m_NewMaterials = {m_Plain, m_Plain, m_Plain};
            mate->m_MainMesh = object.GetTransform().Children()[0]->Object().GetComponent<MeshRenderer>();
            mate->m_Animator = animator;
            mate->m_HitParticle = m_Effect;
            mate->m_PickParticle = m_Effect;
            mate->m_Items = m_Items;
            mate->m_DataStorage = m_Store;
        }
        // Activation comes last, so the component wakes with its mesh, animator and data already
        // assigned.
        object.SetActive(true);
        return mate;
    }

    // Follows the same steps as PlaceMate, but with a sphere collider and a single material slot.
    void PlaceEnemy(Vec3 position) {
        GameObject& object = PlaceBody("Enemy", position, {m_Plain});
        object.SetTag("Enemy");
        object.AddComponent<SphereCollider>();
        auto* animator = object.AddComponent<Animator>();
        animator->m_Bools = {"IsRunning"};
        if (m_WithSquad) {
            auto* enemy = object.AddComponent<Gameplay::Enemy>();
            enemy->m_Items = m_Items;
            enemy->m_DataStorage = m_Store;
            enemy->m_Animator = animator;
            enemy->m_HitParticle = m_Effect;
            enemy->m_MainMesh = object.GetTransform().Children()[0]->Object().GetComponent<MeshRenderer>();
        }
        object.SetActive(true);
    }

    bool m_WithSquad;
    Data::DataStorage* m_Store = nullptr;
    Data::Items* m_Items = nullptr;
    Material* m_Plain = nullptr;
    GameObject* m_Effect = nullptr;
    // Set in BuildLevel and used by PlaceBody as the parent of every squad body, so it must be set
    // before PlaceSquad runs.
    Transform* m_Level = nullptr;
};

// Times each frame itself besides the library's own timing, because the library reports a mean
// while the median and the worst frame need the single samples.
void RunSquadFrames(benchmark::State& state, bool withSquad) {
    SquadScene scene(withSquad);
    // Past the first uses: own material copies, grown query results, first hops.
    for (int i = 0; i < 300; ++i) scene.engine.Frame(FrameTime);
    std::vector<double> micros;
    // Room for 1,048,576 samples is taken before the loop, so storing one never reallocates
    // between timed frames.
    micros.reserve(1 << 20);
    std::size_t allocations = 0;
    for (auto _ : state) {
        // The allocation count is read outside the two clock readings, and the sample is stored
        // after both, so neither disturbs the other's figure.
        const std::size_t before = BrindleTest::AllocationCount();
        const auto start = std::chrono::steady_clock::now();
        scene.engine.Frame(FrameTime);
        const auto end = std::chrono::steady_clock::now();
        allocations += BrindleTest::AllocationCount() - before;
        // Once the reserved room is full, further samples are dropped rather than growing the
        // vector; the allocation count still covers every frame.
        if (micros.size() < micros.capacity())
            micros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
    }
    // Sorting puts the median in the middle and the slowest frame last. For an even number of
    // samples the upper middle one is taken: index 2 of 4.
    std::sort(micros.begin(), micros.end());
    if (!micros.empty()) {
        state.counters["median_us"] = micros[micros.size() / 2];
        state.counters["worst_us"] = micros.back();
    }
    // The population stayed as built: nobody joined, chased or was knocked out.
    if (const Gameplay::Player* runner = Gameplay::Player::CurrentPlayer())
        state.counters["squad"] = static_cast<double>(runner->m_TeamMateCounter);
    // The divisor is at least 1, so a run with no iterations gives 0 and not a division by zero.
    state.counters["allocations_per_frame"] =
        static_cast<double>(allocations) /
        static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
}

void BM_SquadFrame(benchmark::State& state) { RunSquadFrames(state, true); }
BENCHMARK(BM_SquadFrame)->Unit(benchmark::kMicrosecond);

// Subtract this run's time from BM_SquadFrame's to get what the Teammate and Enemy components add.
void BM_SquadSceneFrameWithoutSquad(benchmark::State& state) { RunSquadFrames(state, false); }
BENCHMARK(BM_SquadSceneFrameWithoutSquad)->Unit(benchmark::kMicrosecond);

}  // namespace
