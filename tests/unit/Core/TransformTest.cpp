#include "Platform/Core/Engine.h"
#include "support/EngineFixture.h"

namespace {

using namespace Platform;

class TransformTest : public BrindleTest::EngineFixture {};

void ExpectNear(Vec3 actual, Vec3 expected) { EXPECT_NEAR(glm::length(actual - expected), 0.0f, 1e-4f); }

TEST_F(TransformTest, WorldPlacementGoesThroughTheParentsPositionRotationAndScale) {
    Transform& runner = scene().CreateObject("Runner").GetTransform();
    runner.SetPosition({2, 0, 10});
    runner.SetRotation(Math::EulerDegrees({0, 90, 0}));  // facing +x
    runner.SetLocalScale(Vec3{2.0f});
    Transform& ballPoint = scene().CreateObject("BallPoint", &runner).GetTransform();
    ballPoint.SetLocalPosition({0, -0.25f, 0.5f});

    ExpectNear(ballPoint.Position(), {2 + 1.0f, -0.5f, 10});
    ExpectNear(ballPoint.Forward(), {1, 0, 0});
    ExpectNear(ballPoint.LossyScale(), Vec3{2.0f});

    ballPoint.SetPosition({2, 0, 14});
    ExpectNear(ballPoint.LocalPosition(), {-2, 0, 0});
    ExpectNear(ballPoint.Position(), {2, 0, 14});
}

TEST_F(TransformTest, ReparentingKeepsTheWorldPlacementOrTheLocalOneAsAsked) {
    Transform& runner = scene().CreateObject("Runner").GetTransform();
    runner.SetPosition({0, 1, 5});
    runner.SetLocalScale(Vec3{3.0f});
    Transform& ball = scene().CreateObject("Ball", &runner).GetTransform();
    ball.SetLocalPosition({0, 0, 1});

    ball.SetParent(nullptr, true);  // released at the shot: stays where it was
    ExpectNear(ball.Position(), {0, 1, 8});
    ExpectNear(ball.LossyScale(), Vec3{3.0f});
    EXPECT_TRUE(runner.Children().empty());

    ball.SetParent(&runner, false);
    ExpectNear(ball.Position(), runner.TransformPoint(ball.LocalPosition()));
    ball.SetParent(&ball, true);
    EXPECT_EQ(ball.Parent(), &runner) << "an object cannot hang below itself";
    runner.SetParent(&ball, true);
    EXPECT_EQ(runner.Parent(), nullptr) << "nor below its own child";
}

TEST_F(TransformTest, MovingBelowAHiddenParentHidesAndBackShows) {
    GameObject& hidden = scene().CreateObject("Hidden");
    hidden.SetActive(false);
    GameObject& child = scene().CreateObject("Child");
    child.GetTransform().SetParent(&hidden.GetTransform());
    EXPECT_FALSE(child.ActiveInHierarchy());
    EXPECT_TRUE(child.ActiveSelf());
    child.GetTransform().SetParent(nullptr);
    EXPECT_TRUE(child.ActiveInHierarchy());
}

}  // namespace
