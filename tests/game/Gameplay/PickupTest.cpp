/*
 * Checks pickups from the moment someone comes within reach to the moment they count. The tests
 * copy prefabs onto the track, step the engine by hand, then read the pickup's fields, the store's
 * counters and the objects left in the scene. Picking and counting are separate moments: a pickup
 * is marked in one frame, flies to the runner for half a second, and is counted on arrival, when
 * its object goes. Tables of rows cover reach, frame time and counting; the hit target tests at
 * the end show that a knocked-away target leaves a coin that obeys the same rules.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "Gameplay/Coin_A.h"
#include "Gameplay/HitScoreObject.h"
#include "Gameplay/PickupBase.h"
#include "Platform/Physics/Rigidbody.h"
#include "Platform/Physics/SphereCollider.h"
#include "Platform/Render/ParticleEffect.h"
#include "game/Gameplay/PickFixture.h"

namespace {

using namespace BrindleTest;
using Gameplay::PickupBase;
using Platform::Vec3;

class PickupTest : public PickFixture {
protected:
    // A failed ASSERT in StartTrack is a fatal failure during SetUp, so GoogleTest skips the test
    // body and no test runs with a null runner, control or store.
    void SetUp() override { StartTrack(); }

    // Copies of the pick effect in the scene (each rides on the runner).
    std::vector<Platform::GameObject*> PickEffects() {
        std::vector<Platform::ParticleEffect*> effects;
        engine.ActiveScene().FindComponents(effects, true);
        // Effects are filtered by name, so another effect in the scene, such as a hit target's
        // HitStar, does not raise the count.
        std::vector<Platform::GameObject*> found;
        for (auto* effect : effects)
            if (effect->Object().Name() == "PickSparkle") found.push_back(&effect->Object());
        return found;
    }
};

// --- collection -------------------------------------------------------------

struct PickupReach {
    const char* name;
    Vec3 pickup;
    // A listed team mate, when `mate` is set.
    bool mate;
    Vec3 matePosition;
    bool mateShown;
    bool collected;
};

// One row is one pickup placed around a runner at the origin, with at most one team mate.
class PickupReachTest : public PickupTest, public ::testing::WithParamInterface<PickupReach> {};

TEST_P(PickupReachTest, CollectedInItsFirstFrameOnlyWithinReachOrBeyondTheFinishLine) {
    const PickupReach& row = GetParam();
    if (row.mate) ListTeammate(row.matePosition, row.mateShown);
    // The pickup updates before the team mate, so it sees the place given.
    auto& coin = PlaceWith<PickupBase>("prefabs/Coin", row.pickup);
    // A single frame must be enough: the pickup is judged in the first frame it lives.
    Step();
    EXPECT_EQ(coin.m_Picked, row.collected);
    // The frame that picks a coin does not yet move it along its flight, so progress is still
    // exactly 0 even in the rows that collect.
    EXPECT_EQ(coin.m_PickLerp, 0.0f);
}

// Reach is one unit and includes the edge: 1 collects and 1.01 does not, in any direction, upward
// too. The finish line excludes its edge: z = 50.5 collects and z = 50 waits, both at x = 30 so
// that nobody is near. The squad rows lie about 15 units from the runner, so only the team mate at
// (10, 0, 10) can be the one who collects.
INSTANTIATE_TEST_SUITE_P(
    Rows, PickupReachTest,
    ::testing::Values(PickupReach{"RunnerExactlyOneAway", {0, 0, 1}, false, {}, false, true},
                      PickupReach{"RunnerOnePointZeroOneAway", {0, 0, 1.01f}, false, {}, false, false},
                      PickupReach{"RunnerOneAwayUpward", {0, 1, 0}, false, {}, false, true},
                      PickupReach{"BeyondTheFinishLineFarFromEveryone", {30, 0, TrackFinishZ + 0.5f}, false, {}, false, true},
                      PickupReach{"OnTheFinishLineWaits", {30, 0, TrackFinishZ}, false, {}, false, false},
                      PickupReach{"SquadMemberExactlyOneAway", {10, 0, 11}, true, {10, 0, 10}, true, true},
                      PickupReach{"SquadMemberOnePointZeroOneAway", {10, 0, 11.01f}, true, {10, 0, 10}, true, false},
                      PickupReach{"HiddenSquadMemberStillCollects", {10, 0, 11}, true, {10, 0, 10}, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PickupTest, MissingSquadEntriesAreSkippedAndLaterMembersStillCollect) {
    // The empty entry goes in first, so the search has to get past it to find the member half a
    // unit from the coin.
    runner->m_Teammates.push_back(nullptr);
    ListTeammate({-10, 0, 10}, true);
    auto& coin = PlaceWith<PickupBase>("prefabs/Coin", {-10, 0, 10.5f});
    Step();
    EXPECT_TRUE(coin.m_Picked);
}

// In the slowest frame a following member closes on his place in one step
// of six units: a coin halfway along it, three units from where he set off
// and from where he lands, is his.
TEST_F(PickupTest, ASquadMemberTakesACoinHisLongStepRanThrough) {
    Gameplay::Teammate* mate = ListTeammate({3, 0, 20}, true);
    Step();
    // Following is switched on only after a frame at z = 20. With the runner at the origin, the
    // offset makes his place (3, 0, 14), six units away.
    mate->m_IsFollowing = true;
    mate->m_FollowOffset = {3, 0, 14};
    auto& coin = PlaceWith<PickupBase>("prefabs/Coin", {3, 0, 17});
    Step(1, 1.0f / 3.0f);
    // Without this check the test could pass for the wrong reason, with him stopping within one
    // unit of the coin instead of running through it.
    ASSERT_EQ(mate->GetTransform().Position(), (Vec3{3, 0, 14})) << "he lands in his place in that one step";
    EXPECT_TRUE(coin.m_Picked);
}

// The same for the runner: a coin halfway along a step of three units is his.
TEST_F(PickupTest, TheRunnerTakesACoinHisLongStepRanThrough) {
    control->PlayLevel();
    // Both the limit and the present speed are set, so the long frame covers 9 x 1/3 = 3 units.
    // The coin at 1.5 is then out of reach from the start and from the end of the step.
    runner->m_MaxSpeed = 9.0f;
    runner->m_Speed = 9.0f;
    Step();
    const Vec3 start = RunnerPosition();
    auto& coin = PlaceWith<PickupBase>("prefabs/Coin", start + Vec3{0, 0, 1.5f});
    Step(1, 1.0f / 3.0f);
    ASSERT_GT(RunnerPosition().z - start.z, 2.9f) << "one step of three units";
    EXPECT_TRUE(coin.m_Picked);
}

// The early coin has lived five frames and the late one two, yet both must show the same pose.
// That holds only if bob and turn come from the engine's clock and not from each pickup's own age.
// Both wait at z = 10, out of the runner's reach and short of the finish line.
TEST_F(PickupTest, WaitingPickupsBobAndTurnInStepFromTheClock) {
    auto& early = PlaceWith<PickupBase>("prefabs/Coin", {5, 0, 10});
    Step(3);
    auto& late = PlaceWith<PickupBase>("prefabs/Coin", {-5, 0, 10});
    Step(2);
    const double clock = engine.GetTime().Clock();
    for (PickupBase* pickup : {&early, &late}) {
        const Platform::Transform& model = pickup->m_Model->GetTransform();
        EXPECT_NEAR(model.LocalPosition().y, 0.2f * std::sin(4.0 * clock), 1e-5f);
        // The angle is wrapped below 360 degrees while still a double, so a large clock value
        // loses no precision when it becomes a float.
        const Platform::Quat expected = glm::angleAxis(
            static_cast<float>(std::fmod(100.0 * clock, 360.0)) * Platform::Math::Deg2Rad, Vec3{0, 1, 0});
        // A quaternion and its negative are the same rotation, hence the absolute value of the dot
        // product.
        EXPECT_NEAR(std::abs(glm::dot(model.LocalRotation(), expected)), 1.0f, 1e-5f);
        EXPECT_FALSE(pickup->m_Picked);
    }
}

// --- the flight --------------------------------------------------------------

class PickupFlightTest : public PickupTest, public ::testing::WithParamInterface<float> {};

TEST_P(PickupFlightTest, TakesHalfASecondAndEndsOnTheRunnerWhereverHeRan) {
    const float frameTime = GetParam();
    auto& coin = PlaceWith<PickupBase>("prefabs/Coin", {0, 0, 1}, "Flyer");
    Step(1, frameTime);
    ASSERT_TRUE(coin.m_Picked);
    const Vec3 start = coin.m_InitPosition;
    // He runs sideways during the flight: the coin follows him, not the place he was.
    const Vec3 runnerVelocity{4, 0, 0};
    bool homed = true;
    double seconds = 0.0;
    // The two-second limit ends the loop if the coin never arrives; the checks on the time below
    // then fail.
    while (Exists("Flyer") && seconds < 2.0) {
        MoveRunner(RunnerPosition() + runnerVelocity * frameTime);
        Step(1, frameTime);
        seconds += frameTime;
        // On arrival the object is destroyed and its memory goes at the end of that frame, so the
        // coin must not be read after this point.
        if (!Exists("Flyer")) break;
        const Vec3 aim = Platform::Math::Lerp(start, RunnerPosition(), coin.m_PickLerp);
        const Vec3 at = coin.GetTransform().Position();
        // Only x and z are compared, because the flight's curve lifts y above the straight line.
        homed = homed && std::abs(at.x - aim.x) < 1e-4f && std::abs(at.z - aim.z) < 1e-4f;
    }
    EXPECT_TRUE(homed);
    EXPECT_GE(seconds, 0.5 - 1e-6);
    // Arrival falls on the first frame at or after half a second. With frames of 1/3 s that is the
    // second one, at 0.667 s, which is still below 0.5 + 0.333.
    EXPECT_LT(seconds, 0.5 + frameTime);
    EXPECT_EQ(store->LevelCoin, 10);
    const auto effects = PickEffects();
    ASSERT_EQ(effects.size(), 1u);
    EXPECT_EQ(effects[0]->GetTransform().Parent(), &runner->GetTransform());
    EXPECT_EQ(effects[0]->GetTransform().LocalPosition(), Vec3(0.0f));
}

// The name is cut to whole milliseconds, giving Every16ms, Every33ms, Every125ms and Every333ms;
// test names must differ and hold no decimal point.
INSTANTIATE_TEST_SUITE_P(FrameTimes, PickupFlightTest,
                         ::testing::Values(1.0f / 60.0f, 1.0f / 30.0f, 0.125f, 1.0f / 3.0f),
                         [](const auto& info) { return "Every" + std::to_string(int(1000 * info.param)) + "ms"; });

TEST_F(PickupTest, FlightRisesAlongItsCurveAndALongFrameEndsItInOneStep) {
    auto& coin = PlaceWith<PickupBase>("prefabs/Coin", {0, 0, 1}, "Flyer");
    // This frame only picks the coin. Each later frame of 1/8 s adds 0.125 / 0.5 = 0.25 to the
    // progress, so two of them reach 0.5.
    Step();
    Step(2);  // half way: the curve's top, 2 x 1 above the straight line
    EXPECT_FLOAT_EQ(coin.m_PickLerp, 0.5f);
    EXPECT_NEAR(coin.GetTransform().Position().y, 2.0f, 1e-5f);
    // In flight the model still bobs, and spins ten times as fast.
    const double clock = engine.GetTime().Clock();
    const Platform::Transform& model = coin.m_Model->GetTransform();
    EXPECT_NEAR(model.LocalPosition().y, 0.2f * std::sin(4.0 * clock), 1e-5f);
    const Platform::Quat spin =
        glm::angleAxis(static_cast<float>(std::fmod(1000.0 * clock, 360.0)) * Platform::Math::Deg2Rad, Vec3{0, 1, 0});
    EXPECT_NEAR(std::abs(glm::dot(model.LocalRotation(), spin)), 1.0f, 1e-5f);
    Step();
    EXPECT_FLOAT_EQ(coin.m_PickLerp, 0.75f);
    // 0.75 + 0.333 / 0.5 is about 1.42; overshooting the end still counts the coin once.
    Step(1, 1.0f / 3.0f);  // past 1 in one step: arrived
    EXPECT_FALSE(Exists("Flyer"));
    EXPECT_EQ(store->LevelCoin, 10);
    EXPECT_EQ(PickEffects().size(), 1u);
}

// The first coin is in reach of the runner and of a team mate at once, and two seconds is four
// times the flight, so a second count would show as more than 20.
TEST_F(PickupTest, EachPickupCountsOnceHoweverLongItStaysWithinReach) {
    ListTeammate({0.5f, 0, 1}, true);
    PlaceWith<PickupBase>("prefabs/Coin", {0, 0, 1});
    PlaceWith<PickupBase>("prefabs/Coin", {0, 0, -1});
    Run(2.0);
    EXPECT_EQ(store->LevelCoin, 20);
    EXPECT_EQ(PickEffects().size(), 2u);
}

// --- what each kind counts ---------------------------------------------------

struct Result {
    const char* name;
    const char* prefab;
    int levelCoin;
    int goldBar;
    // The power is set separately for the frame of picking and for the rest of the flight, so the
    // rows can tell which of the two moments decides.
    bool doubleAtCollection;
    bool doubleAtArrival;
    int expectedLevelCoin;
    int expectedGoldBar;
};

class PickupResultTest : public PickupTest, public ::testing::WithParamInterface<Result> {};

TEST_P(PickupResultTest, CountsOnArrivalAndAlwaysShowsItsEffect) {
    const Result& row = GetParam();
    store->LevelCoin = row.levelCoin;
    store->GoldBar = row.goldBar;
    // Starting from 4 rather than 0 lets the test notice a reset as well as an increase.
    store->Key = 4;
    auto& pickup = PlaceWith<PickupBase>(row.prefab, {0, 0, 1}, "Flyer");
    control->m_Power_DoubleCoin = row.doubleAtCollection;
    Step();
    ASSERT_TRUE(pickup.m_Picked);
    control->m_Power_DoubleCoin = row.doubleAtArrival;
    Run(1.0);
    EXPECT_FALSE(Exists("Flyer"));
    EXPECT_EQ(store->LevelCoin, row.expectedLevelCoin);
    EXPECT_EQ(store->GoldBar, row.expectedGoldBar);
    EXPECT_EQ(store->Key, 4) << "nothing counts keys";
    EXPECT_EQ(PickEffects().size(), 1u);
}

constexpr int MostCoins = std::numeric_limits<int>::max();

// A coin is worth ten, or twenty if the power is on at arrival, whatever it was at picking. From
// five below the largest int, adding ten would overflow, so the count stops at the limit. Gold
// bars stop at three.
INSTANTIATE_TEST_SUITE_P(
    Rows, PickupResultTest,
    ::testing::Values(Result{"CoinAddsTen", "prefabs/Coin", 5, 0, false, false, 15, 0},
                      Result{"CoinWithDoubleCoinsAddsTwenty", "prefabs/Coin", 5, 0, true, true, 25, 0},
                      Result{"DoubleCoinsOnlyAtCollectionAddsTen", "prefabs/Coin", 5, 0, true, false, 15, 0},
                      Result{"DoubleCoinsSwitchedOnInFlightAddsTwenty", "prefabs/Coin", 5, 0, false, true, 25, 0},
                      Result{"CoinStopsAtTheMostCoins", "prefabs/Coin", MostCoins - 5, 0, false, false, MostCoins, 0},
                      Result{"GoldBarFromNone", "prefabs/GoldBar", 5, 0, false, false, 5, 1},
                      Result{"GoldBarFromTwoMakesThree", "prefabs/GoldBar", 5, 2, false, false, 5, 3},
                      Result{"GoldBarAtThreeAddsNothing", "prefabs/GoldBar", 5, 3, true, true, 5, 3},
                      Result{"KeyChangesNoCounter", "prefabs/Key", 5, 1, true, true, 5, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// --- hit targets -------------------------------------------------------------

class HitTargetTest : public PickupTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(HitTargetTest, OnlyTheBallKnocksItAwayAndLeavesACoin) {
    const std::string tag = GetParam();
    const bool ball = tag == "Ball";
    Place("prefabs/HitTarget", {3, 1, 20});
    Platform::GameObject& body = Ball({3, 1, 17}, tag);
    // The body spends one frame three units short of the target, so the move that follows is an
    // entry into its trigger.
    Step();
    body.GetTransform().SetPosition({3, 1, 20.1f});
    Step();
    EXPECT_EQ(Exists("HitTarget"), !ball);
    std::vector<Gameplay::Coin_A*> coins;
    engine.ActiveScene().FindComponents(coins);
    ASSERT_EQ(coins.size(), ball ? 1u : 0u);
    std::vector<Platform::ParticleEffect*> effects;
    engine.ActiveScene().FindComponents(effects);
    EXPECT_EQ(effects.size(), ball ? 1u : 0u);
    // For the other tags the target still stands and has left nothing, so there is no coin or
    // effect to look at.
    if (!ball) return;
    EXPECT_EQ(coins[0]->GetTransform().Position(), (Vec3{3, 1, 20}));
    EXPECT_EQ(effects[0]->Object().Name(), "HitStar");
    EXPECT_EQ(effects[0]->GetTransform().Position(), (Vec3{3, 1, 20}));
    Step();
    EXPECT_FALSE(coins[0]->m_Picked) << "an ordinary coin: it waits for the runner";
}

INSTANTIATE_TEST_SUITE_P(Tags, HitTargetTest, ::testing::Values("Ball", "Player", "Untagged"),
                         [](const auto& info) { return std::string(info.param); });

TEST_F(PickupTest, CoinLeftBeyondTheFinishLineFliesToTheRunnerInItsFirstFrame) {
    Place("prefabs/HitTarget", {0, 2, TrackFinishZ + 7});
    Platform::GameObject& ball = Ball({0, 2, TrackFinishZ + 4});
    Step();
    ball.GetTransform().SetPosition({0, 2, TrackFinishZ + 7});
    Step();
    std::vector<PickupBase*> coins;
    engine.ActiveScene().FindComponents(coins);
    ASSERT_EQ(coins.size(), 1u);
    // The coin appeared during the previous frame, and this is the first one it updates in. At z =
    // 57 it is past the line at 50, so it is picked although the runner is 57 units away.
    Step();
    EXPECT_TRUE(coins[0]->m_Picked);
    Run(1.0);
    EXPECT_EQ(store->LevelCoin, 10);
}

}  // namespace
