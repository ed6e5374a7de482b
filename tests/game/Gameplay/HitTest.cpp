/*
 * Runs the player into blocks, enemies and walls and checks lives, state, position, effects and
 * screens after exact frame steps. Most tests call RunToTen for a known speed and place, set an
 * obstacle a worked-out distance ahead, then advance one or more frames. Contact is expected
 * wherever it falls along the step, not just at its end, so the long-step and frame-time cases
 * compare against touch points computed by hand. The numbers hang together: changing the speed,
 * the hit radius or the obstacle sizes shifts the expected positions throughout.
 */
#include <vector>

#include "Gameplay/Enemy.h"
#include "Platform/Physics/BoxCollider.h"
#include "game/Gameplay/RunnerFixture.h"

namespace {

using namespace BrindleTest;
using Gameplay::GameControl;
using Gameplay::Player;
using Platform::Vec3;
// The parameter lists below stand at namespace scope, outside the fixture, so they need the
// constant under a name of its own.
constexpr float FinishZ = RunnerFixture::FinishZ;

class HitTest : public RunnerFixture {
protected:
    // The runner at full speed at z = 10, about to touch what lies just ahead.
    void RunToTen(int lives) {
        // Lives, speed and position are written after the run has started, so they replace
        // whatever starting left there.
        StartRunning();
        Runner().m_PlayerLife = lives;
        Runner().m_Speed = 4.0f;
        RunnerTransform().SetPosition({0, 0, 10});
    }
    // Something the runner touches in the next frame, `side` units across.
    Platform::GameObject& Ahead(const std::string& tag, float side) {
        // The running number keeps names apart when one test places two objects with the same tag.
        // At 10.1 ahead and 0.1 across, the object is about 0.14 from the runner, so it is in
        // reach from the start of the frame.
        Platform::GameObject& object = PlaceTagged(tag + std::to_string(placed++), tag, {side, 0, 10.1f});
        if (tag == "Enemy") object.AddComponent<Gameplay::Enemy>()->m_HitParticle = hitEffect;
        return object;
    }
    // A wall 1 wide and 0.2 deep across the runner's way.
    Platform::GameObject& Wall(const std::string& tag, Vec3 at) {
        Platform::GameObject& wall = scene().CreateObject(tag + std::to_string(placed++));
        wall.SetTag(tag);
        wall.GetTransform().SetPosition(at);
        // Half the depth, 0.1, plus the runner's radius of 0.3 gives the 0.4 by which he touches a
        // wall before its middle; across his way the reach is 0.5 + 0.3 = 0.8.
        wall.AddComponent<Platform::BoxCollider>()->SetSize({1, 1, 0.2f});
        if (tag == "Enemy") wall.AddComponent<Gameplay::Enemy>()->m_HitParticle = hitEffect;
        return wall;
    }
    int placed = 0;
};

struct TwoHitsCase {
    const char* name;
    int lives;
    const char* first;
    const char* second;
    // A fatal hit leaves the life count at 1, so this reads 1 whether he survives or not; `falls`
    // tells the two apart.
    int livesAfter;
    bool falls;
};

class TwoHitsTest : public HitTest, public ::testing::WithParamInterface<TwoHitsCase> {};

// The immunity the first hit opens is not consulted again in the same test.
TEST_P(TwoHitsTest, BothCountInTheSameFrame) {
    RunToTen(GetParam().lives);
    Platform::GameObject& first = Ahead(GetParam().first, -0.1f);
    Platform::GameObject& second = Ahead(GetParam().second, 0.1f);
    Frame();
    EXPECT_EQ(Runner().m_PlayerLife, GetParam().livesAfter);
    EXPECT_EQ(Runner().m_PlayerState, GetParam().falls ? Player::State_Fall : Player::State_Run);
    EXPECT_EQ(control->m_GameState, GetParam().falls ? GameControl::State_Lose : GameControl::State_Gameplay);
    EXPECT_EQ(RunnerAnimator().TriggerCount("Die"), GetParam().falls ? 1 : 0);
    // Each of the two hits spawns one effect for the runner, and an enemy adds one of its own: two
    // blocks give 2, a block and an enemy 3, two enemies 4.
    EXPECT_EQ(EffectCount("HitEffect"),
              2 + (first.GetComponent<Gameplay::Enemy>() ? 1 : 0) + (second.GetComponent<Gameplay::Enemy>() ? 1 : 0));
    for (Platform::GameObject* touched : {&first, &second})
        EXPECT_EQ(touched->ActiveSelf(), touched->CompareTag("Block"))
            << touched->Name() << ": enemies are knocked out";
}

INSTANTIATE_TEST_SUITE_P(Pairs, TwoHitsTest,
                         ::testing::Values(TwoHitsCase{"ThreeLivesLeaveOne", 3, "Block", "Block", 1, false},
                                           TwoHitsCase{"TwoLivesFallOnTheSecond", 2, "Block", "Block", 1, true},
                                           TwoHitsCase{"AnEnemySecondIsKnockedOutByTheFatalHit", 2, "Block", "Enemy", 1,
                                                       true},
                                           TwoHitsCase{"TwoEnemiesBothKnockedOut", 3, "Enemy", "Enemy", 1, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HitTest, TheFatalHitKeepsOneLifeFiresDieAndStartsTheLoseSequenceOnce) {
    RunToTen(1);
    Platform::GameObject& enemy = Ahead("Enemy", -0.1f);
    // Made second and equally near. The first enemy already ends the run, so this one must not be
    // handled as a hit.
    Platform::GameObject& another = Ahead("Enemy", 0.1f);
    Frame();
    EXPECT_EQ(Runner().m_PlayerLife, 1) << "one heart still shows";
    EXPECT_EQ(Runner().m_PlayerState, Player::State_Fall);
    EXPECT_FALSE(Runner().m_IsRunning);
    EXPECT_EQ(RunnerAnimator().TriggerCount("Die"), 1);
    EXPECT_EQ(control->m_GameState, GameControl::State_Lose);
    EXPECT_EQ(engine.GetAudio().PlayCount("LevelLose"), 1u);
    EXPECT_FALSE(enemy.ActiveSelf());
    EXPECT_TRUE(another.ActiveSelf()) << "found after the fall: left, so the runner falls once";
    // The fatal hit shakes the camera with a radius of 0.5, where a hit he survives uses 0.2.
    EXPECT_FLOAT_EQ(cameraControl->m_ShakeRadius, 0.5f);

    const Vec3 fallenAt = RunnerTransform().Position();
    // Two seconds at 60 frames each: long enough for the lose screen to open, and for a repeated
    // sound or any further movement to show.
    Frames(2 * 60);
    EXPECT_EQ(RunnerTransform().Position(), fallenAt) << "a fallen runner stays down";
    EXPECT_TRUE(ui->m_LoseUI->ActiveSelf());
    EXPECT_EQ(engine.GetAudio().PlayCount("LevelLose"), 1u);
}

TEST_F(HitTest, ABlockKnocksTheRunnerOneUnitBackSlowsHimAndLetsHimThroughWhileImmune) {
    RunToTen(3);
    // Touched 0.03 into this frame's step, where the spheres of 0.3 and 0.25 meet.
    Platform::GameObject& block = PlaceTagged("Block", "Block", {0, 0, 10.58f});
    // One frame moves him 4 / 60, about 0.067, so the touch at 10.58 - 0.55 = 10.03 falls inside
    // the step and not at its end.
    Frame();
    EXPECT_NEAR(RunnerTransform().Position().z, 10.03f - 1.0f, 1e-5f) << "one unit back from where he touched it";
    EXPECT_FLOAT_EQ(Runner().m_Speed, 0.8f);
    EXPECT_EQ(Runner().m_PlayerLife, 2);
    EXPECT_TRUE(Runner().m_IsBlinking);
    EXPECT_FLOAT_EQ(Runner().m_BlinkTime, 3.0f);
    EXPECT_FLOAT_EQ(cameraControl->m_ShakeTimer, 0.6f);
    EXPECT_FLOAT_EQ(cameraControl->m_ShakeRadius, 0.2f);
    const auto effects = Effects(scene(), "HitEffect");
    ASSERT_EQ(effects.size(), 1u);
    EXPECT_EQ(effects[0]->GetTransform().Position(), RunnerTransform().Position()) << "where he was knocked back to";

    // He has to get from 9.03 to beyond 11.58 within one second. At the slowed 0.8 he would cover
    // less than one unit, so this also shows that his speed recovers.
    Frames(60);
    EXPECT_GT(RunnerTransform().Position().z, block.GetTransform().Position().z + 1.0f) << "through the block";
    EXPECT_EQ(Runner().m_PlayerLife, 2);
    EXPECT_TRUE(block.ActiveSelf());
}

// The runner's hit sphere of 0.3 against a sphere of 0.25: they touch
// below 0.55 between centres.
struct HitReachCase {
    const char* name;
    Vec3 fromRunner;
    bool hit;
};

class HitReachTest : public HitTest, public ::testing::WithParamInterface<HitReachCase> {};

TEST_P(HitReachTest, ABlockIsHitOnlyWhenItTouchesTheRunnersSphere) {
    RunToTen(3);
    // The offset is measured from where the runner ends the frame, 10 + 4 / 60. As the offsets lie
    // across his way, they are also the closest he comes to the block: 0.45 is within the reach of
    // 0.55, while 0.65 is not.
    PlaceTagged("Cone", "Block", Vec3{0, 0, 10 + 4.0f / 60.0f} + GetParam().fromRunner);
    Frame();
    EXPECT_EQ(Runner().m_PlayerLife, GetParam().hit ? 2 : 3);
}

INSTANTIATE_TEST_SUITE_P(Distances, HitReachTest,
                         ::testing::Values(HitReachCase{"TouchingBeside", {0.45f, 0, 0}, true},
                                           HitReachCase{"ClearBeside", {-0.65f, 0, 0}, false},
                                           HitReachCase{"ClearAbove", {0, 0.65f, 0}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// A step of a third of a second at full speed, 1.33 units from z = 10 (or
// from `startZ`), against walls 0.2 deep: each wall is touched 0.4 before
// its middle, wherever that falls in the step.
struct LongStepCase {
    const char* name;
    const char* tag;
    Vec3 wall;
    // Where the runner first touches a wall; below 0 when he touches none.
    float touchedAt;
    // A second wall, made first, further along the step (z 0 for none).
    float fartherWallZ = 0.0f;
    float startZ = 10.0f;
};

class LongStepHitTest : public HitTest, public ::testing::WithParamInterface<LongStepCase> {};

TEST_P(LongStepHitTest, AThinWallCrossedInOneFrameHitsWhereHeFirstTouchesIt) {
    const LongStepCase& c = GetParam();
    RunToTen(3);
    RunnerTransform().SetPosition({0, 0, c.startZ});
    // Made before the nearer wall, so picking the first one created instead of the first one
    // touched would give the wrong place.
    if (c.fartherWallZ != 0.0f) Wall("Block", {c.wall.x, c.wall.y, c.fartherWallZ});
    Platform::GameObject& wall = Wall(c.tag, c.wall);
    Frame(1.0f / 3.0f);

    // The sign of touchedAt carries the expectation: the rows use -1 for a wall that is not
    // touched.
    const bool hit = c.touchedAt > 0.0f;
    EXPECT_EQ(Runner().m_PlayerLife, hit ? 2 : 3) << "the first wall along the step only";
    // After a hit the rest of the step is lost: a touch at 10.4 ends at 9.4. Without one he covers
    // the full 4 / 3, from 10 to about 11.33.
    EXPECT_NEAR(RunnerTransform().Position().z, hit ? c.touchedAt - 1.0f : c.startZ + 4.0f / 3.0f, 1e-4f);
    const auto effects = Effects(scene(), "HitEffect");
    // Tags are C strings here, so one side is made a std::string to compare the text and not the
    // pointers.
    ASSERT_EQ(effects.size(), hit ? (c.tag == std::string("Enemy") ? 2u : 1u) : 0u);
    if (hit) {
        EXPECT_EQ(effects[0]->GetTransform().Position(), RunnerTransform().Position());
    }
    EXPECT_EQ(wall.ActiveSelf(), !hit || c.tag != std::string("Enemy")) << "a touched enemy is knocked out";
    // Crossing the line switches him to shooting only if nothing stopped him first: from FinishZ -
    // 1 the step would end a third of a unit past it, but a hit at FinishZ - 0.6 leaves him
    // running.
    EXPECT_EQ(Runner().m_PlayerState,
              c.startZ + 4.0f / 3.0f >= FinishZ && !hit ? Player::State_Shoot : Player::State_Run);
}

INSTANTIATE_TEST_SUITE_P(
    Walls, LongStepHitTest,
    ::testing::Values(
        LongStepCase{"BlockCrossed", "Block", {0, 0, 10.8f}, 10.4f},
        LongStepCase{"EnemyCrossed", "Enemy", {0, 0, 10.8f}, 10.4f},
        LongStepCase{"TheNearerOfTwoBlocks", "Block", {0, 0, 10.6f}, 10.2f, 11.2f},
        LongStepCase{"ClearAheadOfTheStep", "Block", {0, 0, 10 + 4.0f / 3.0f + 0.41f}, -1},
        LongStepCase{"ClearBehindTheStart", "Block", {0, 0, 9.59f}, -1},
        LongStepCase{"ClearBesideTheStep", "Block", {0.81f, 0, 10.8f}, -1},
        LongStepCase{"TouchedBeforeTheLine", "Block", {0, 0, FinishZ - 0.2f}, FinishZ - 0.6f, 0.0f, FinishZ - 1.0f},
        LongStepCase{"TouchedOnlyPastTheLine", "Block", {0, 0, FinishZ + 0.41f}, -1, 0.0f, FinishZ - 1.0f}),
    [](const auto& info) { return std::string(info.param.name); });

// The same track of thin walls gives the same hits, at the same places,
// whatever the frame time: knocked back from 4.6 and 24.6, down at 37.6.
class FrameTimeHitTest : public HitTest, public ::testing::WithParamInterface<float> {};

TEST_P(FrameTimeHitTest, ThinWallsHitAtTheSamePlacesAtEveryFrameTime) {
    StartRunning();
    // The walls must be far enough apart for the immunity to end in between. m_BlinkTime reads 3
    // after a hit, which at full speed is 12 units, and from 23.6 to the last touch at 37.6 there
    // are 14.
    for (const float z : {5.0f, 25.0f, 38.0f}) Wall("Block", {0, 0, z});
    std::vector<float> hitPlaces;
    int lives = Runner().m_PlayerLife;
    // The frame limit only ends a run that goes wrong; normally the fall on the third wall stops
    // the loop.
    for (int frame = 0; frame < 60 * 30 && Runner().m_PlayerState == Player::State_Run; ++frame) {
        Frame(GetParam());
        // The fatal hit does not lower the life count, so the state has to be checked as well or
        // the third place would not be recorded.
        if (Runner().m_PlayerLife == lives && Runner().m_PlayerState == Player::State_Run) continue;
        lives = Runner().m_PlayerLife;
        hitPlaces.push_back(RunnerTransform().Position().z);
    }
    ASSERT_EQ(hitPlaces.size(), 3u);
    // The first two places are one unit behind the touch, 4.6 - 1 and 24.6 - 1. The third is the
    // touch itself, 38 - 0.4, because the fatal hit does not knock him back.
    EXPECT_NEAR(hitPlaces[0], 3.6f, 1e-4f);
    EXPECT_NEAR(hitPlaces[1], 23.6f, 1e-4f);
    EXPECT_NEAR(hitPlaces[2], 37.6f, 1e-4f);
    EXPECT_EQ(Runner().m_PlayerState, Player::State_Fall);
}

INSTANTIATE_TEST_SUITE_P(FrameTimes, FrameTimeHitTest, ::testing::Values(1.0f / 60.0f, 1.0f / 10.0f, 1.0f / 3.0f));

struct PassThroughCase {
    const char* name;
    // A plain function pointer is enough since the lambdas in the rows capture nothing; each one
    // changes either the player or the game control.
    void (*protect)(Player&, GameControl&);
};

class PassThroughTest : public HitTest, public ::testing::WithParamInterface<PassThroughCase> {};

TEST_P(PassThroughTest, TheRunnerRunsThroughAnEnemyWithoutHarmToEither) {
    RunToTen(3);
    GetParam().protect(Runner(), *control);
    Platform::GameObject& enemy = Ahead("Enemy", 0.0f);
    Platform::GameObject& block = Ahead("Block", 0.1f);
    // Half a second at full speed takes him about 2 units, to 12, well past both obstacles at
    // 10.1.
    Frames(30);
    EXPECT_EQ(Runner().m_PlayerLife, 3);
    EXPECT_TRUE(enemy.ActiveSelf()) << "not knocked out";
    EXPECT_TRUE(block.ActiveSelf());
    EXPECT_EQ(EffectCount("HitEffect"), 0);
    EXPECT_GT(RunnerTransform().Position().z, 11.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Protections, PassThroughTest,
    ::testing::Values(PassThroughCase{"Immune", [](Player& p, GameControl&) { p.StartBlinking(); }},
                      PassThroughCase{"Invincible", [](Player&, GameControl& c) { c.m_Power_Invinsible = true; }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HitTest, OtherTagsAndTheRunnersOwnBallAreNotHits) {
    RunToTen(3);
    PlaceTagged("Fence", "Untagged", {0, 0, 10.1f});
    PlaceTagged("Friend", "NPC", {0.1f, 0, 10.1f});
    // Ten frames carry him about 0.67 units, to beyond both objects, so neither is missed by
    // stopping short.
    Frames(10);
    EXPECT_EQ(Runner().m_PlayerLife, 3);
    EXPECT_FALSE(Runner().m_IsBlinking);
}

TEST_F(HitTest, AfterTheFinishLineNothingHitsTheRunner) {
    RunToTen(3);
    // The step of 0.067 ends near FinishZ + 0.057, just beyond that touch, so the block is within
    // reach of this very frame and only the line keeps it from counting.
    RunnerTransform().SetPosition({0, 0, FinishZ - 0.01f});
    // Touched only past the line, at FinishZ + 0.05, by this frame's step.
    PlaceTagged("LateBlock", "Block", {0, 0, FinishZ + 0.6f});
    Frames(30);
    EXPECT_EQ(Runner().m_PlayerState, Player::State_Shoot);
    EXPECT_EQ(Runner().m_PlayerLife, 3);
}

// Guards the empty list: laying out a squad of none must neither fail nor alter the counter.
TEST_F(HitTest, RearrangingAnEmptySquadChangesNothing) {
    StartLevel();
    Runner().RearrangeTeammates();
    EXPECT_TRUE(Runner().m_Teammates.empty());
    EXPECT_EQ(Runner().m_TeamMateCounter, 0);
}

}  // namespace
