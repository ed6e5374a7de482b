/*
 * Moves bodies into trigger spheres and reads, from the recorders beside those triggers, which
 * entries were reported and how often. Each test places a trigger and a mover, steps the engine so
 * that the world sees the starting state, changes something, and steps again before it compares
 * the lists. Together they pin down that an entry is reported once per stay, what counts as
 * leaving, which colliders can enter, and what happens when a callback hides the object that came
 * in.
 */
#include <gtest/gtest.h>

#include "unit/Physics/PhysicsFixture.h"

namespace {

using namespace Platform;
using PhysicsTest::EntryRecorder;
using PhysicsTest::PhysicsFixture;

class TriggerTest : public PhysicsFixture {};

TEST_F(TriggerTest, KinematicBodyEntersOnceWhileInsideAndAgainAfterLeavingAndComingBack) {
    EntryRecorder& goal = PlaceTrigger("Goal", {0, 0, 0}, 1.0f);
    GameObject& runner = Place("Runner", {0, 0, -5});
    AddSphere(runner, 0.3f);
    AddBody(runner, true);

    // The transform is set directly and the kinematic body goes along. The ten frames that follow
    // must report the overlap once, not once per frame.
    runner.GetTransform().SetPosition({0, 0, 0.2f});
    Step(10);
    EXPECT_EQ(goal.entries, (Names{"Goal+Runner"}));

    // At z 5 the runner is beyond the reach of 1.0 + 0.3. The frames run here let the world see it
    // outside, so that coming back counts as a new entry.
    runner.GetTransform().SetPosition({0, 0, 5});
    Step(3);
    runner.GetTransform().SetPosition({0, 0, -0.2f});
    Step(3);
    EXPECT_EQ(goal.entries, (Names{"Goal+Runner", "Goal+Runner"}));
}

}  // namespace

namespace {

// What is moved into a trigger, and whether the trigger hears of it.
struct EntererCase {
    const char* name;
    bool hasBody;
    // This and `collisions` are used only when hasBody is true, since both are set on the body.
    bool kinematic;
    bool collisions;
    bool isTrigger;
    bool enters;
};

class TriggerEntererTest : public PhysicsFixture, public ::testing::WithParamInterface<EntererCase> {};

TEST_P(TriggerEntererTest, OnlySolidBodiesWithCollisionsOnEnter) {
    const EntererCase& c = GetParam();
    EntryRecorder& target = PlaceTrigger("Target", {0, 0, 0}, 0.5f);
    GameObject& mover = Place("Mover", {0, 0, -5});
    AddSphere(mover, 0.2f, c.isTrigger);
    if (c.hasBody) {
        Rigidbody& body = AddBody(mover, c.kinematic);
        // Without gravity a dynamic mover stays where it is put, so only the placement below can
        // bring it into the trigger.
        body.SetUseGravity(false);
        body.SetDetectCollisions(c.collisions);
    }
    // The mover starts 5 away, clear of the 0.5 + 0.2 at which the spheres touch, and is then put
    // at 0.3, well within it.
    Step(2);
    mover.GetTransform().SetPosition({0, 0, 0.3f});
    Step(3);
    // Comparing the count also fails a mover that is reported twice.
    EXPECT_EQ(target.entries.size(), c.enters ? 1u : 0u);
}

// Each mover that goes unreported differs from an entering one in a single condition: it has no
// body, its collisions are off, or its collider is a trigger itself.
INSTANTIATE_TEST_SUITE_P(
    Movers, TriggerEntererTest,
    ::testing::Values(EntererCase{"KinematicBody", true, true, true, false, true},
                      EntererCase{"DynamicBodyPlacedInside", true, false, true, false, true},
                      EntererCase{"ColliderWithoutBody", false, false, true, false, false},
                      EntererCase{"KinematicBodyWithCollisionsOff", true, true, false, false, false},
                      EntererCase{"DynamicBodyWithCollisionsOff", true, false, false, false, false},
                      EntererCase{"TriggerOnABody", true, true, true, true, false}),
    [](const ::testing::TestParamInfo<EntererCase>& info) { return std::string(info.param.name); });

TEST_F(TriggerTest, EveryShownComponentOfTheTriggersObjectGetsTheEntry) {
    EntryRecorder& first = PlaceTrigger("Goal", {0, 0, 0}, 1.0f);
    GameObject& goal = first.Object();
    EntryRecorder& second = *goal.AddComponent<EntryRecorder>();
    // A solid collider on the trigger's object does not make it enter itself.
    AddBox(goal, Vec3{0.5f});
    // The ball overlaps the trigger but not the box: its near side is at 0.5 - 0.2 = 0.3 and the
    // box ends at 0.25.
    GameObject& ball = Place("Ball", {0, 0, 0.5f});
    AddSphere(ball, 0.2f);
    AddBody(ball, true);
    Step(3);
    EXPECT_EQ(first.entries, (Names{"Goal+Ball"}));
    EXPECT_EQ(second.entries, (Names{"Goal+Ball"}));
}

TEST_F(TriggerTest, HiddenWhileInsideAndShownAgainEntersAgain) {
    EntryRecorder& target = PlaceTrigger("Target", {0, 0, 0}, 1.0f);
    GameObject& mate = Place("Mate", {0, 0, 0});
    AddSphere(mate, 0.3f);
    AddBody(mate, true);
    Step(2);
    // No step runs between the two calls, so the world never steps with the mate hidden. Hiding it
    // must itself end the stay, or the second entry would not come.
    mate.SetActive(false);
    mate.SetActive(true);
    Step(2);
    EXPECT_EQ(target.entries, (Names{"Target+Mate", "Target+Mate"}));
}

// The shot ball: released with collisions off, they come back a moment
// later; a trigger it is already inside then hears of it, once.
TEST_F(TriggerTest, BallWhoseCollisionsComeBackInsideATriggerEntersThenAndOnlyThen) {
    EntryRecorder& target = PlaceTrigger("HitTarget", {0, 0, 2}, 1.0f);
    GameObject& ball = Place("Ball", {0, 0, 0});
    AddSphere(ball, 0.2f);
    Rigidbody& body = AddBody(ball, false);
    body.SetUseGravity(false);
    body.SetDetectCollisions(false);
    // Ten steps of 0.02 s at 10 units per second carry the ball 2 units, from outside the trigger
    // to its centre.
    body.SetVelocity({0, 0, 10});
    Step(10, PhysicsWorld::FixedStep);
    ASSERT_NEAR(ball.GetTransform().Position().z, 2.0f, 0.01f);
    EXPECT_TRUE(target.entries.empty());

    // The ball is stopped first so that it stays inside for the steps below; the entry then comes
    // from the collisions returning and not from movement.
    body.SetVelocity({0, 0, 0});
    body.SetDetectCollisions(true);
    Step(5, PhysicsWorld::FixedStep);
    EXPECT_EQ(target.entries, (Names{"HitTarget+Ball"}));
}

TEST_F(TriggerTest, EntryCallThatHidesTheOtherSideStopsItsLaterEntries) {
    // Two triggers entered in the same step; the first hides the ball.
    class Catcher : public Component {
    protected:
        void OnTriggerEnter(Collider& other) override { other.Object().SetActive(false); }
    };
    // Made before Second because the test relies on this trigger being told first. In the other
    // order Second would have its entry before the ball was hidden.
    GameObject& first = Place("First", {0, 0, 0});
    AddSphere(first, 1.0f, true);
    first.AddComponent<Catcher>();
    EntryRecorder& second = PlaceTrigger("Second", {0, 0, 0.5f}, 1.0f);
    GameObject& ball = Place("Ball", {0, 0, 0.2f});
    AddSphere(ball, 0.2f);
    AddBody(ball, true);
    Step(3);
    // Shows that the catcher was really called, so the empty list below cannot come from a ball
    // that entered nothing.
    EXPECT_FALSE(ball.ActiveSelf());
    EXPECT_TRUE(second.entries.empty());
}

}  // namespace
