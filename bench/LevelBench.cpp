// What a level costs. The heavy level (the scene "Bench_Heavy": 60 team
// mates, 30 enemies, 200 pickups, 40 moving obstacles) played as a player
// plays it: the autopilot taps to start and steers through the input, and
// the runner holds the game's own invincibility power, so he runs the whole
// track instead of losing in its first half. Measured: the game logic and
// physics of each frame (the median and the worst), and the heap allocations
// of a steady frame, which must be none. The counters say what was measured:
// the squad, the enemies awake and chasing, the pickups in flight and the
// game state in the middle of the run, and the largest of each over it. And
// a whole level played by the autopilot without a window, as a multiple of
// real time.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "Autopilot/Autopilot.h"
#include "BenchEngine.h"
#include "Gameplay/Enemy.h"
#include "Gameplay/GameControl.h"
#include "Gameplay/PickupBase.h"
#include "Gameplay/Player.h"
#include "Gameplay/Teammate.h"
#include "Platform/Backends/Headless/HeadlessBackend.h"
#include "Platform/Core/Engine.h"
#include "support/AllocationCounter.h"

namespace {

using namespace Platform;
using namespace BrindleBench;
using namespace Dunro::Brindle::Gameplay;
using Clock = std::chrono::steady_clock;

constexpr float FrameTime = 1.0f / 60.0f;
// 30 seconds of play from the start tap: the runner is in the middle of the
// 200-unit track by then, with the squad gathered and the enemies waking.
constexpr int FramesInPlay = 1800;
// Longer than any level takes from the start tap to the win or lose screen.
constexpr double WholeLevelLimit = 300.0;
// The pre-level screen is tapped within this, or the autopilot has failed.
constexpr int FramesToStart = 300;

// What the heavy level is doing at one frame, counted as a player would see it.
struct PlaySnapshot {
    int squad = 0;
    int following = 0;
    int enemiesAwake = 0;
    int pickupsFlying = 0;
    int gameState = -1;
    float runnerZ = 0.0f;
};

// The heavy level played by the autopilot on the headless backend's fixed
// frames; the input is fed here, so the frame timed is the engine's alone.
class HeavyPlay {
public:
    explicit HeavyPlay(benchmark::State& state) {
        RegisterTypes(m_Engine);
        if (!m_Engine.Scenes().LoadNow("Bench_Heavy")) {
            state.SkipWithError("the scene Bench_Heavy did not load");
            return;
        }
        // The scene's first frame places the runner; the power is granted as
        // the pre-level screen's video grants it, before the start tap.
        Frame();
        GameControl* flow = GameControl::Current();
        if (!flow) {
            state.SkipWithError("Bench_Heavy has no level flow");
            return;
        }
        flow->m_RandomBonusPower = 1;
        flow->HandleVideoReward_BonusPower();
        for (int frame = 0; frame < FramesToStart && !m_Autopilot.InAttempt(); ++frame) Frame();
        if (!m_Autopilot.InAttempt() || !flow->m_Power_Invinsible)
            state.SkipWithError("the autopilot did not start the heavy level with invincibility");
        else
            m_Ready = true;
    }

    bool Ready() const { return m_Ready; }
    Engine& GetEngine() { return m_Engine; }

    void FeedInput() {
        Input& input = m_Engine.GetInput();
        input.BeginFrame();
        m_Autopilot.Feed(input, m_Engine.GetTime().ClockAfter(FrameTime));
    }
    void Frame() {
        FeedInput();
        m_Engine.Frame(FrameTime);
    }

    PlaySnapshot Look() {
        PlaySnapshot seen;
        if (const GameControl* flow = GameControl::Current()) seen.gameState = flow->m_GameState;
        if (const Player* runner = Player::CurrentPlayer()) {
            seen.squad = runner->m_TeamMateCounter;
            seen.runnerZ = runner->GetTransform().Position().z;
            for (const Teammate* member : runner->m_Teammates)
                if (member && member->Object().ActiveInHierarchy() && member->m_IsFollowing && !member->m_ChaseEnemy)
                    ++seen.following;
        }
        m_Enemies.clear();
        m_Engine.ActiveScene().FindComponents(m_Enemies);
        for (const Enemy* enemy : m_Enemies) seen.enemiesAwake += enemy->m_IsChasing && !enemy->m_PlayerPassed;
        m_Pickups.clear();
        m_Engine.ActiveScene().FindComponents(m_Pickups);
        for (const PickupBase* pickup : m_Pickups) seen.pickupsFlying += pickup->m_Picked;
        return seen;
    }

private:
    Engine m_Engine{GameSettings()};
    HeadlessBackend m_Backend{m_Engine, FrameTime};
    Brindle::Autopilot m_Autopilot{m_Engine};
    std::vector<Enemy*> m_Enemies;
    std::vector<PickupBase*> m_Pickups;
    bool m_Ready = false;
};

// The middle of the run, and the most of each thing at any frame of it.
class PlayCounters {
public:
    void Note(long long frame, long long frames, const PlaySnapshot& seen) {
        if (frame == frames / 2) m_Middle = seen;
        m_Most.squad = std::max(m_Most.squad, seen.squad);
        m_Most.following = std::max(m_Most.following, seen.following);
        m_Most.enemiesAwake = std::max(m_Most.enemiesAwake, seen.enemiesAwake);
        m_Most.pickupsFlying = std::max(m_Most.pickupsFlying, seen.pickupsFlying);
    }
    void Report(benchmark::State& state) const {
        state.counters["mid_squad"] = m_Middle.squad;
        state.counters["mid_following"] = m_Middle.following;
        state.counters["mid_enemies_awake"] = m_Middle.enemiesAwake;
        state.counters["mid_pickups_flying"] = m_Middle.pickupsFlying;
        state.counters["mid_game_state"] = m_Middle.gameState;
        state.counters["mid_runner_z"] = m_Middle.runnerZ;
        state.counters["most_squad"] = m_Most.squad;
        state.counters["most_following"] = m_Most.following;
        state.counters["most_enemies_awake"] = m_Most.enemiesAwake;
        state.counters["most_pickups_flying"] = m_Most.pickupsFlying;
    }

private:
    PlaySnapshot m_Middle;
    PlaySnapshot m_Most;
};

// Looking costs a walk of the scene: every tenth frame, outside the timing.
constexpr long long LookEvery = 10;

void BM_HeavyLevelFrame(benchmark::State& state) {
    HeavyPlay play(state);
    if (!play.Ready()) return;
    std::vector<double> micros;
    micros.reserve(FramesInPlay);
    PlayCounters counters;
    long long frame = 0;
    for (auto _ : state) {
        play.FeedInput();
        const Clock::time_point start = Clock::now();
        play.GetEngine().Frame(FrameTime);
        micros.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
        if (frame % LookEvery == 0 || frame == FramesInPlay / 2) counters.Note(frame, FramesInPlay, play.Look());
        ++frame;
    }
    std::sort(micros.begin(), micros.end());
    state.counters["median_us"] = micros[micros.size() / 2];
    state.counters["worst_us"] = micros.back();
    state.counters["colliders"] = static_cast<double>(play.GetEngine().Physics().ColliderCount());
    counters.Report(state);
}
BENCHMARK(BM_HeavyLevelFrame)->Iterations(FramesInPlay)->Unit(benchmark::kMicrosecond);

void BM_HeavyLevelSteadyAllocations(benchmark::State& state) {
    HeavyPlay play(state);
    if (!play.Ready()) return;
    for (int frame = 0; frame < 120; ++frame) play.Frame();
    std::size_t allocations = 0;
    std::size_t framesAllocating = 0;
    std::size_t worst = 0;
    PlayCounters counters;
    long long frame = 0;
    for (auto _ : state) {
        play.FeedInput();
        const std::size_t before = BrindleTest::AllocationCount();
        play.GetEngine().Frame(FrameTime);
        const std::size_t made = BrindleTest::AllocationCount() - before;
        allocations += made;
        framesAllocating += made > 0 ? 1 : 0;
        worst = std::max(worst, made);
        if (frame % LookEvery == 0) counters.Note(frame, static_cast<long long>(state.max_iterations), play.Look());
        ++frame;
    }
    state.counters["allocations_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
    // The frames in which something happens (a pickup arrives, a team mate joins or is
    // knocked out) show effects too: they must make none either, so the worst frame counts.
    state.counters["frames_allocating"] = static_cast<double>(framesAllocating);
    state.counters["worst_frame_allocations"] = static_cast<double>(worst);
    counters.Report(state);
}
BENCHMARK(BM_HeavyLevelSteadyAllocations)->Iterations(1800);

// The first level from the pre-level screen to the win or lose screen, played
// by the autopilot through the input as `brindle --autoplay` plays it.
void BM_WholeLevelHeadless(benchmark::State& state) {
    double gameSeconds = 0.0;
    double wallSeconds = 0.0;
    bool ended = false;
    for (auto _ : state) {
        Engine engine(GameSettings());
        RegisterTypes(engine);
        HeadlessBackend backend(engine, FrameTime);
        Brindle::Autopilot autopilot(engine);
        backend.SetLiveInput(&autopilot);
        if (!engine.Scenes().LoadNow("Level_1")) {
            state.SkipWithError("the scene Level_1 did not load");
            return;
        }
        const Clock::time_point start = Clock::now();
        while (engine.GetTime().Clock() < WholeLevelLimit && !(ended = autopilot.TakeEndedAttempt().has_value()))
            backend.RunFrame();
        wallSeconds += std::chrono::duration<double>(Clock::now() - start).count();
        gameSeconds += engine.GetTime().Clock();
    }
    state.counters["game_seconds"] = gameSeconds / static_cast<double>(state.iterations());
    state.counters["times_real_time"] = gameSeconds / wallSeconds;
    state.counters["level_ended"] = ended ? 1.0 : 0.0;
}
BENCHMARK(BM_WholeLevelHeadless)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
