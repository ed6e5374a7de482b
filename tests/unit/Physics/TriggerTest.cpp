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

    runner.GetTransform().SetPosition({0, 0, 0.2f});
    Step(10);
    EXPECT_EQ(goal.entries, (Names{"Goal+Runner"}));

    runner.GetTransform().SetPosition({0, 0, 5});
    Step(3);
    runner.GetTransform().SetPosition({0, 0, -0.2f});
    Step(3);
    EXPECT_EQ(goal.entries, (Names{"Goal+Runner", "Goal+Runner"}));
}

}  // namespace
