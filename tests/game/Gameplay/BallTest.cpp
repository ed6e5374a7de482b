/*
 * Checks how a ball changes from being carried to flying free. The fixture hangs the ball under a
 * half-size holder, puts it in the carried state and surrounds it with a goal's trigger, so a test
 * starts with an overlap that has not been reported yet. The tests then release the ball, step
 * time by hand and read the body's flags, the goal's m_Goaled and the count of hit effects.
 */
#include "Gameplay/Ball.h"
#include "Gameplay/GoalTrigger.h"
#include "game/Gameplay/EffectCount.h"
#include "unit/Physics/PhysicsFixture.h"

namespace {

using Dunro::Brindle::Gameplay::Ball;
using Dunro::Brindle::Gameplay::GoalTrigger;
using Platform::Vec3;

// Frames of one physics step each.
constexpr float Step50 = 1.0f / 50.0f;

class BallTest : public PhysicsTest::PhysicsFixture {
protected:
    // A ball carried by a holder drawn at half size, inside a goal's trigger.
    void SetUp() override {
        hitEffect = &engine.Content().Templates().CreateObject("GoalHit");
        holder = &Place("BallPoint", {0, 1, 0});
        // Half size makes the scale reset visible: a ball that kept its holder's scale after the
        // release would not read 1.
        holder->GetTransform().SetLocalScale(Vec3{0.5f});
        Platform::GameObject& object = Place("Ball", {0, 1, 0}, &holder->GetTransform());
        object.SetTag("Ball");
        AddSphere(object, 0.175f);
        body = &AddBody(object, false);
        ball = object.AddComponent<Ball>();
        ball->m_HitParticle = hitEffect;
        ball->DisablePhysics();
        Platform::GameObject& goalObject = Place("Goal", {0, 1, 0});
        // With a radius of 5 around the ball's own position, the trigger would report the ball as
        // soon as the body detects collisions.
        AddSphere(goalObject, 5.0f, true);
        goal = goalObject.AddComponent<GoalTrigger>();
        Step(1, Step50);
    }
    int HitEffects() { return BrindleTest::EffectCount(scene(), "GoalHit"); }

    Platform::GameObject* hitEffect = nullptr;
    Platform::GameObject* holder = nullptr;
    Platform::Rigidbody* body = nullptr;
    Ball* ball = nullptr;
    GoalTrigger* goal = nullptr;
};

TEST_F(BallTest, ACarriedBallMovesWithItsHolderAndTouchesNothing) {
    EXPECT_TRUE(body->IsKinematic());
    EXPECT_FALSE(body->DetectCollisions());
    holder->GetTransform().SetPosition({2, 1, 5});
    Step(5, Step50);
    EXPECT_EQ(ball->GetTransform().Position(), (Vec3{2, 1, 5}));
    EXPECT_FALSE(goal->m_Goaled) << "the goal around it saw nothing";
}

TEST_F(BallTest, AReleasedBallIsFreeAtScaleOneAndTouchesThingsOnlyAfterATenthOfASecond) {
    const double released = engine.GetTime().Clock();
    ball->EnablePhysics();
    EXPECT_EQ(ball->GetTransform().Parent(), nullptr);
    EXPECT_EQ(ball->GetTransform().Position(), (Vec3{0, 1, 0}));
    EXPECT_EQ(ball->GetTransform().LocalScale(), Vec3{1.0f});
    EXPECT_EQ(ball->GetTransform().LossyScale(), Vec3{1.0f});
    EXPECT_FALSE(body->IsKinematic());

    // Frames of 1/32 s: three end before 0.1 s, the fourth passes it.
    for (int frame = 1; frame <= 3; ++frame) {
        Step(1, 1.0f / 32.0f);
        EXPECT_FALSE(body->DetectCollisions()) << "frame " << frame;
        EXPECT_FALSE(goal->m_Goaled) << "frame " << frame;
    }
    Step(1, 1.0f / 32.0f);
    EXPECT_GE(engine.GetTime().Clock() - released, Ball::CollisionDelay);
    EXPECT_TRUE(body->DetectCollisions());
    EXPECT_LT(ball->GetTransform().Position().y, 1.0f) << "falling meanwhile";
    // Detection came on during the previous frame, so it takes one more physics step for the goal
    // to see the overlap.
    Step(1, 1.0f / 32.0f);
    EXPECT_TRUE(goal->m_Goaled) << "entered at the first step with collisions";
    EXPECT_EQ(HitEffects(), 1);
}

TEST_F(BallTest, AReleasedBallPassesThroughWhatItMeetsInItsFirstTenthOfASecondButNotLater) {
    Platform::GameObject& runner = Place("Runner", {0, 1, 0.6f});
    AddBox(runner, {2, 2, 0.2f});
    Platform::GameObject& post = Place("Post", {0, 1, 3.5f});
    AddBox(post, {2, 2, 0.2f});
    ball->EnablePhysics();
    body->SetUseGravity(false);
    // Set after the release, when the body is no longer kinematic. At 10 units a second the ball
    // is near z = 1 when the 0.1 s are over, already past the runner at 0.6 but well short of the
    // post at 3.5.
    body->SetVelocity({0, 0, 10});
    Step(20, 1.0f / 32.0f);  // 6 units of flight unless something stops it
    const float z = ball->GetTransform().Position().z;
    EXPECT_GT(z, 0.8f) << "through the runner";
    EXPECT_LT(z, 3.5f) << "stopped at the post";
}

TEST_F(BallTest, ABallWithoutABodySaysSoOnceAndIsStillLetGo) {
    Platform::GameObject& bare = Place("BareBall", {0, 2, 0}, &holder->GetTransform());
    auto* bareBall = bare.AddComponent<Ball>();
    bareBall->DisablePhysics();
    bareBall->EnablePhysics();
    // 0.2 s in all, so the moment at which collisions would come back is covered too and must not
    // add a second line to the log.
    Step(10, Step50);
    EXPECT_EQ(bare.GetTransform().Parent(), nullptr);
    EXPECT_EQ(engine.GetLog().Count("Ball on \"BareBall\" has no Rigidbody"), 1u);
}

}  // namespace
