/*
 * Checks the shot at the goal, from the point a finger aims at to the ball's flight and the
 * celebration. AimPoint is tested alone with plain rays; the other tests bring a runner to the
 * finish line, put a finger on the screen and follow the frames after it. The shot frame turns the
 * runner and fires the animation, the ball leaves 0.4 s later and the celebration starts at 2 s,
 * so the long test reads the clock at the shot and steps to each moment from there.
 */
#include <cmath>

#include "game/Gameplay/RunnerFixture.h"

namespace {

using namespace BrindleTest;
using Gameplay::GameControl;
using Gameplay::Player;
using Platform::Vec2;
using Platform::Vec3;
namespace Math = Platform::Math;

struct AimCase {
    const char* name;
    Platform::Ray ray;
    float targetZ;
    Vec3 expected;
};

class AimPointTest : public ::testing::TestWithParam<AimCase> {};

TEST_P(AimPointTest, TheRayMeetsThePlaneOfTheShootTarget) {
    const Vec3 aim = Player::AimPoint(GetParam().ray, GetParam().targetZ);
    EXPECT_NEAR(aim.x, GetParam().expected.x, 1e-5f);
    EXPECT_NEAR(aim.y, GetParam().expected.y, 1e-5f);
    EXPECT_NEAR(aim.z, GetParam().expected.z, 1e-5f);
}

// The distance along the ray is (targetZ - origin.z) / direction.z. Slanting: 8 / 0.8 = 10, so x
// is 0.6 x 10 = 6. Behind: (2 - 10) / 0.8 = -10, so y is -6. A direction with z at 0 has no such
// distance and gives the origin back.
INSTANTIATE_TEST_SUITE_P(
    Rays, AimPointTest,
    ::testing::Values(AimCase{"StraightDownTheTrack", {{0, 10, -10}, {0, 0, 1}}, 52, {0, 10, 52}},
                      AimCase{"Slanting", {{0, 1, 0}, {0.6f, 0, 0.8f}}, 8, {6, 1, 8}},
                      AimCase{"AlongThePlaneAimsAtTheRaysOrigin", {{2, 3, 4}, {1, 0, 0}}, 52, {2, 3, 4}},
                      AimCase{"PlaneBehindIsUsedAsItIs", {{0, 0, 10}, {0, 0.6f, 0.8f}}, 2, {0, -6, 2}}),
    [](const auto& info) { return std::string(info.param.name); });

class ShotTest : public RunnerFixture {
protected:
    // The runner at the finish line, waiting for the shot.
    void ReachTheLine() {
        StartRunning();
        Runner().m_Speed = 4.0f;
        // At speed 4 a frame of 1/60 s covers 0.067, enough for the last 0.05, so the next frame
        // crosses the line. The runner stands off the centre, at x 0.5, so a turn worked out from
        // the middle of the track would show.
        RunnerTransform().SetPosition({0.5f, 0, FinishZ - 0.05f});
        Frame();
        ASSERT_EQ(Runner().m_PlayerState, Player::State_Shoot);
    }
    // Where a finger at `finger` aims with the camera as it stands now, as
    // the next frame's shot check will see it.
    Vec3 AimFor(Vec2 finger) { return Player::AimPoint(lens->ScreenPointToRay({finger, 0}), TargetZ); }
    // Also used after the launch: the runner keeps his pointer to the ball once it has left its
    // holder.
    Gameplay::Ball& CarriedBall() { return *Runner().m_CurrentBall; }
};

struct LineCase {
    const char* name;
    float fingerHeight;
    bool shoots;
};

class ShotLineTest : public ShotTest, public ::testing::WithParamInterface<LineCase> {};

TEST_P(ShotLineTest, OnlyAFingerAboveFortyPercentOfTheScreenShoots) {
    ReachTheLine();
    PutFinger({540, GetParam().fingerHeight});
    // Three frames with the finger held also show that the trigger fires once and not in each
    // frame.
    Frames(3);
    EXPECT_EQ(Runner().m_PlayerState, GetParam().shoots ? Player::State_AfterShoot : Player::State_Shoot);
    EXPECT_EQ(RunnerAnimator().TriggerCount("Shoot"), GetParam().shoots ? 1 : 0);
}

// The line lies at 0.4 x 1920 = 768. A finger exactly on it does not shoot, one at 769 does.
INSTANTIATE_TEST_SUITE_P(Heights, ShotLineTest,
                         ::testing::Values(LineCase{"AtTheLine", 0.4f * 1920, false},
                                           LineCase{"BelowTheLine", 300, false},
                                           LineCase{"JustAboveTheLine", 0.4f * 1920 + 1, true},
                                           LineCase{"TopOfTheScreen", 1919, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShotTest, AFingerHeldSinceTheRunShootsInTheFirstFrameAtTheLine) {
    StartRunning();
    PutFinger({540, 1500});
    Frames(10);
    Runner().m_Speed = 4.0f;
    RunnerTransform().SetPosition({0, 0, FinishZ - 0.05f});
    // The frame that crosses the line only changes the state, even with a finger already high
    // enough; the shot comes with the next frame.
    Frame();
    ASSERT_EQ(Runner().m_PlayerState, Player::State_Shoot);
    Frame();
    EXPECT_EQ(Runner().m_PlayerState, Player::State_AfterShoot);
}

TEST_F(ShotTest, TheShotTurnsTheRunnerLaunchesTheBallAtPointFourAndCelebratesAtTwo) {
    ReachTheLine();
    Frames(5);
    const Vec2 finger{700, 1400};
    // Taken before the shot frame, from the camera as that frame will find it.
    const Vec3 aim = AimFor(finger);
    PutFinger(finger);
    Frame();
    const double shot = engine.GetTime().Clock();
    // With the finger gone before the launch, the ball can reach the aim only if the shot has
    // remembered it.
    LiftFinger();

    EXPECT_EQ(Runner().m_PlayerState, Player::State_AfterShoot);
    EXPECT_EQ(RunnerAnimator().TriggerCount("Shoot"), 1);
    EXPECT_FALSE(inGame->m_ShootHint->ActiveSelf());
    const Vec3 toAim = aim - RunnerTransform().Position();
    // The height is dropped because the runner turns about the upright axis only and must not lean
    // towards a high aim.
    const Vec3 facing = Math::Normalized({toAim.x, 0, toAim.z});
    EXPECT_NEAR(glm::dot(RunnerTransform().Forward(), facing), 1.0f, 1e-5f);
    EXPECT_NEAR(RunnerTransform().Forward().y, 0.0f, 1e-6f);

    // Frames of 1/60 s: the step function resumes in the first frame 0.4 s on.
    while (engine.GetTime().Clock() < shot + 0.4 - 1.0 / 60.0 - 1e-9) Frame();
    // The loop stops one frame before the launch, with 1e-9 of slack for rounding in the summed
    // clock, so the ball must still be held here.
    EXPECT_NE(CarriedBall().GetTransform().Parent(), nullptr) << "not yet";
    EXPECT_EQ(EffectCount("ShotEffect"), 0);
    // Read before the frame that lets the ball go; it starts 0.2 above this place.
    const Vec3 holder = Runner().m_BallPoint->GetTransform().Position();
    Frame();
    ASSERT_EQ(EffectCount("ShotEffect"), 1);
    const Vec3 inFrontOfTheRunner = RunnerTransform().Position() + Vec3{0, 0, 1.2f};
    EXPECT_EQ(scene().Find("ShotEffect")->GetTransform().Position(), inFrontOfTheRunner);
    const Platform::Transform& ball = CarriedBall().GetTransform();
    EXPECT_EQ(ball.Parent(), nullptr);
    EXPECT_NEAR(Math::Distance(ball.Position(), holder + Vec3{0, 0.2f, 0}), 0.0f, 1e-5f);
    auto* body = CarriedBall().GetComponent<Platform::Rigidbody>();
    EXPECT_FALSE(body->IsKinematic());
    // 14 units a second towards the aim, measured from the raised ball and not from the runner,
    // with 3 upwards added afterwards. An aim straight ahead would give (0, 3, 14).
    const Vec3 expectedVelocity = 14.0f * Math::Normalized(aim - ball.Position()) + Vec3{0, 3, 0};
    EXPECT_NEAR(glm::length(body->Velocity() - expectedVelocity), 0.0f, 1e-4f);
    EXPECT_NEAR(body->AngularVelocity().x, 7.0f, 1e-4f) << "the spin about x, capped";
    // A total as large as the x part leaves no spin about the other axes.
    EXPECT_NEAR(glm::length(body->AngularVelocity()), 7.0f, 1e-4f);

    while (engine.GetTime().Clock() < shot + 2.0 - 1e-9) Frame();
    EXPECT_EQ(Runner().m_PlayerState, Player::State_End);
    EXPECT_EQ(RunnerAnimator().TriggerCount("Celebrate"), 1);
    EXPECT_EQ(control->m_GameState, GameControl::State_End);
    EXPECT_EQ(store->LevelNumber, 1);
    // At a share of 4 a second, 120 frames of 1/60 s leave well under a thousandth of the turn,
    // which fits the tolerance.
    Frames(120);
    EXPECT_NEAR(std::abs(glm::dot(RunnerTransform().Rotation(), Math::LookRotation({0, 0, -1}))), 1.0f, 1e-4f)
        << "turned to the camera";
    EXPECT_EQ(RunnerAnimator().TriggerCount("Shoot"), 1) << "once";
    EXPECT_TRUE(Runner().m_IsRunning);
}

TEST_F(ShotTest, TheShotGoesOnceAFingerTouchesAgain) {
    ReachTheLine();
    PutFinger({540, 1500});
    Frame();
    LiftFinger();
    Frame();
    PutFinger({300, 1600});
    // One second is more than the 0.4 s to a launch, so a second shot would show as a second
    // effect.
    Frames(60);
    EXPECT_EQ(RunnerAnimator().TriggerCount("Shoot"), 1);
    EXPECT_EQ(EffectCount("ShotEffect"), 1);
}

}  // namespace
