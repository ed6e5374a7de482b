/*
 * Steps the engine by whole fixed steps and compares where a body ends up with hand-worked motion.
 * The body tests place an object, add its collider and body, set speeds or switches, step, and
 * then read the transform, the body's velocities or an overlap query. The parameterised test at
 * the end checks the clock beneath them: how many fixed steps a run of frames of a given length
 * yields.
 */
#include <gtest/gtest.h>

#include "unit/Physics/PhysicsFixture.h"

namespace {

using namespace Platform;
using PhysicsTest::PhysicsFixture;

class RigidbodyTest : public PhysicsFixture {};

TEST_F(RigidbodyTest, DynamicBodyFallsUnderGravityAndItsTransformFollows) {
    GameObject& ball = Place("Ball", {0, 10, 0});
    AddSphere(ball, 0.2f);
    Rigidbody& body = AddBody(ball, false);
    // Fifty steps of 0.02 s. Moving step by step overshoots the exact 4.905 a little: if speed is
    // updated before position, the fall is 9.81 * 0.02 * 0.02 * 1275 = 5.0, which the 0.25
    // tolerance admits.
    Step(50, PhysicsWorld::FixedStep);
    // Free fall for one second: 4.9 units down, 9.81 units per second.
    EXPECT_NEAR(ball.GetTransform().Position().y, 10.0f - 4.9f, 0.25f);
    EXPECT_NEAR(body.Velocity().y, -9.81f, 0.05f);
    // The query asks the physics world, so this shows that the collider moved too and not just the
    // transform.
    EXPECT_EQ(Query({0, ball.GetTransform().Position().y, 0}, 0.1f), Names{"Ball"});
}

TEST_F(RigidbodyTest, WithoutGravityABodyKeepsItsVelocity) {
    GameObject& ball = Place("Ball", {0, 0, 0});
    AddSphere(ball, 0.2f);
    Rigidbody& body = AddBody(ball, false);
    body.SetUseGravity(false);
    body.SetVelocity({0, 0, 14});
    // Half a second at 14 units per second is 7 units.
    Step(25, PhysicsWorld::FixedStep);
    EXPECT_NEAR(ball.GetTransform().Position().z, 7.0f, 0.05f);
    EXPECT_NEAR(ball.GetTransform().Position().y, 0.0f, 1e-4f);
}

TEST_F(RigidbodyTest, AngularSpeedIsCappedAtSevenRadiansPerSecondUnlessAuthoredOtherwise) {
    GameObject& ball = Place("Ball", {0, 0, 0});
    AddSphere(ball, 0.2f);
    Rigidbody& body = AddBody(ball, false);
    body.SetAngularVelocity({5000, 0, 0});
    // The cap acts in the setter, before any step has run: 5000 is already 7 here.
    EXPECT_FLOAT_EQ(body.AngularVelocity().x, 7.0f);
    Step(5, PhysicsWorld::FixedStep);
    EXPECT_NEAR(glm::length(body.AngularVelocity()), 7.0f, 1e-3f);
    EXPECT_GT(body.AngularVelocity().x, 0.0f);

    // Lowering the cap also cuts the speed the body already has, from 7 to 2, with no step
    // between.
    body.SetMaxAngularVelocity(2.0f);
    EXPECT_NEAR(glm::length(body.AngularVelocity()), 2.0f, 1e-4f);
}

TEST_F(RigidbodyTest, DynamicBodyRestsOnAStaticFloorAndFallsThroughItWithCollisionsOff) {
    // The floor's centre is at -0.5 and it is 1 tall, so its top is at 0 and the ball rests with
    // its centre one radius above, at 0.2.
    AddBox(Place("Floor", {0, -0.5f, 0}), {10, 1, 10});
    GameObject& ball = Place("Ball", {0, 1, 0});
    AddSphere(ball, 0.2f);
    Rigidbody& body = AddBody(ball, false);
    Step(100, PhysicsWorld::FixedStep);
    EXPECT_NEAR(ball.GetTransform().Position().y, 0.2f, 0.05f);

    // The ball is at rest by now, so the switch must also set a resting body moving. A second of
    // free fall would take it to about -4.7.
    body.SetDetectCollisions(false);
    Step(50, PhysicsWorld::FixedStep);
    EXPECT_LT(ball.GetTransform().Position().y, -1.0f);
}

// The ball: carried kinematic and without collisions below the runner's
// holding point, then released at the top level and shot.
TEST_F(RigidbodyTest, CarriedBallFollowsItsHolderAndFliesOnceReleased) {
    GameObject& runner = Place("Runner", {0, 0, 0});
    GameObject& holder = Place("BallPoint", {0, 0.2f, 0.5f}, &runner.GetTransform());
    GameObject& ball = Place("Ball", {0, 0.2f, 0.5f}, &holder.GetTransform());
    AddSphere(ball, 0.2f);
    Rigidbody& body = AddBody(ball, true);
    body.SetDetectCollisions(false);

    runner.GetTransform().SetPosition({0, 0, 10});
    Step(25, PhysicsWorld::FixedStep);
    EXPECT_NEAR(ball.GetTransform().Position().z, 10.5f, 1e-4f);
    // Switching collisions off does not hide the ball from overlap queries.
    EXPECT_EQ(Query({0, 0.2f, 10.5f}, 0.05f), Names{"Ball"});

    // Detaching must keep the world position, since the next check counts on from z 10.5.
    ball.GetTransform().SetParent(nullptr);
    body.SetIsKinematic(false);
    body.SetVelocity({0, 3, 14});
    Step(1, PhysicsWorld::FixedStep);
    EXPECT_NEAR(ball.GetTransform().Position().z, 10.5f + 14.0f * PhysicsWorld::FixedStep, 1e-3f);
    // Were the ball still tied to the runner, this would drag it back by 10. Two free steps take
    // it to 10.5 + 2 * 0.28 = 11.06 instead.
    runner.GetTransform().SetPosition({0, 0, 0});
    Step(1, PhysicsWorld::FixedStep);
    EXPECT_GT(ball.GetTransform().Position().z, 11.0f);
}

struct StepCase {
    const char* name;
    float frameTime;
    int frames;
    long long steps;
};

class FixedStepTest : public PhysicsFixture, public ::testing::WithParamInterface<StepCase> {};

TEST_P(FixedStepTest, RunsFixedStepsForTheTimeThatHasAccumulated) {
    const StepCase& c = GetParam();
    // Time left over must carry from frame to frame: a sixtieth of a second is only 0.83 of a
    // step, so ten of the sixty frames run no step and the other fifty run one each.
    Step(c.frames, c.frameTime);
    EXPECT_EQ(engine.Physics().StepCount(), c.steps);
}

INSTANTIATE_TEST_SUITE_P(Frames, FixedStepTest,
                         ::testing::Values(StepCase{"OneStepPerFrameAtFiftyFrames", 1.0f / 50.0f, 50, 50},
                                           StepCase{"FiftyStepsInSixtyFrames", 1.0f / 60.0f, 60, 50},
                                           StepCase{"TwoStepsInAFrameOfAtwentyFifth", 1.0f / 25.0f, 1, 2},
                                           // A stall runs the capped number of steps and lets the rest go.
                                           StepCase{"LongFramesAreCapped", 1.0f / 3.0f, 3,
                                                    3 * PhysicsWorld::MaxStepsPerFrame}),
                         [](const ::testing::TestParamInfo<StepCase>& info) { return std::string(info.param.name); });

}  // namespace
