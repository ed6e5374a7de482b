/*
 * Checks four small scene props: one that swings along a line, one that turns by a curve, one that
 * spins by the clock and one that hides its own mesh. PropsTest builds a prop with its component,
 * often below a moved and turned parent, and each test then steps the engine by chosen frame times
 * and compares fields and transforms. The swing and the curve carry progress from frame to frame,
 * so their tests depend on the number and length of steps, while the spin is worked out afresh
 * from the engine's clock.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Gameplay/InvisibleAtStart.h"
#include "Gameplay/RotationCurve.h"
#include "Gameplay/Spin.h"
#include "Gameplay/Swing_A.h"
#include "Platform/Physics/SphereCollider.h"
#include "Platform/Render/MeshRenderer.h"
#include "support/EngineFixture.h"

namespace {

using Platform::Quat;
using Platform::Vec3;

// One eighth is exact in binary, so sums of frames carry no rounding: 32 of them are exactly 4
// seconds.
constexpr float Frame = 0.125f;

Quat Turn(float degrees, Vec3 axis) { return glm::angleAxis(degrees * Platform::Math::Deg2Rad, axis); }

// The same rotation, whichever sign the quaternion carries.
::testing::AssertionResult SameRotation(Quat a, Quat b) {
    // Unit quaternions for the same rotation have a dot product of 1 or -1, so its size is
    // compared with 1.
    if (std::abs(std::abs(glm::dot(a, b)) - 1.0f) < 1e-5f) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "rotations differ by dot " << glm::dot(a, b);
}

class PropsTest : public BrindleTest::EngineFixture {
protected:
    template <class T>
    T& Prop(const std::string& name, Vec3 position, Platform::Transform* parent = nullptr) {
        Platform::GameObject& object = scene().CreateObject(name, parent);
        // The position is set in the world even below a parent, and before the component is added,
        // so the prop finds itself in its place from the start.
        object.GetTransform().SetPosition(position);
        return *object.AddComponent<T>();
    }
    // Props sit below level objects that are moved and turned.
    Platform::Transform& MovedTurnedParent() {
        Platform::Transform& parent = scene().CreateObject("Platform").GetTransform();
        // Moved and turned about all three axes, so a prop that confuses its local frame with the
        // world ends up visibly wrong.
        parent.SetPositionAndRotation({10, 2, -3}, Platform::Math::EulerDegrees({20, 90, 30}));
        return parent;
    }
    // Swings along x from centre - 2 to centre + 2. Progress changes by 0.5 a second, where 0 is
    // the minus end, 0.5 the centre and 1 the plus end.
    Swing_A& ActiveSwing(Vec3 centre, Platform::Transform* parent = nullptr) {
        auto& swing = Prop<Swing_A>("Swing", centre, parent);
        swing.Axis = {1, 0, 0};
        swing.Radius = 2.0f;
        swing.Speed = 0.5f;
        swing.m_IsActive = true;
        return swing;
    }
    float X(const Platform::Component& c) { return c.GetTransform().Position().x; }
};

// --- Swing_A -----------------------------------------------------------------

// Its path runs through the world, whatever the level object it sits on.
TEST_F(PropsTest, SwingStartsInTheMiddleGoesToThePlusEndFirstAndRoundTripsEveryTwoOverSpeedSeconds) {
    auto& swing = ActiveSwing({3, 1, 5}, &MovedTurnedParent());
    Step(1, Frame);
    EXPECT_LT(Platform::Math::Distance(swing.InitPosition, {3, 1, 5}), 1e-5f) << "in the world";
    // Progress starts at 0.5 and gains 0.5 x 0.125, giving 0.5625, so x is 3 + 2 x 0.125 = 3.25.
    EXPECT_FLOAT_EQ(swing.Lerp, 0.5f + 0.5f * Frame);
    EXPECT_FLOAT_EQ(X(swing), 3.0f + 2.0f * (2.0f * swing.Lerp - 1.0f));
    EXPECT_NEAR(swing.GetTransform().Position().y, 1.0f, 1e-5f);
    EXPECT_NEAR(swing.GetTransform().Position().z, 5.0f, 1e-5f);
    EXPECT_GT(X(swing), 3.0f);
    // 2 / Speed = 4 seconds from the first frame: back where it was, same way.
    Step(32, Frame);
    // Each frame moves progress by 0.0625: 7 frames up to 1, 16 down to 0 and 9 up again to
    // 0.5625, 32 in all.
    EXPECT_FLOAT_EQ(swing.Lerp, 0.5f + 0.5f * Frame);
    EXPECT_EQ(swing.Direction, 1);
}

struct SwingEnd {
    const char* name;
    // Progress and direction are put in before the long frame; the next three fields are what it
    // must leave behind.
    float lerp;
    int direction;
    float endLerp;
    int turnedDirection;
    float endX;
};

class SwingEndTest : public PropsTest, public ::testing::WithParamInterface<SwingEnd> {};

TEST_P(SwingEndTest, ALongFrameStopsExactlyAtTheEndAndTurns) {
    const SwingEnd& row = GetParam();
    auto& swing = ActiveSwing({0, 0, 0});
    swing.Speed = 1.0f;
    // The first frame passes while the swing is paused, so the row's progress and direction are
    // exactly what the long frame starts from.
    swing.Deactivate();
    Step(1, Frame);
    swing.Lerp = row.lerp;
    swing.Direction = row.direction;
    swing.Activate();
    Step(1, 1.0f / 3.0f);
    // From 0.9 a third of a second would reach 1.233. Progress is held at exactly 1 and the
    // surplus is dropped, not carried into the way back.
    EXPECT_EQ(swing.Lerp, row.endLerp);
    EXPECT_EQ(swing.Direction, row.turnedDirection);
    EXPECT_FLOAT_EQ(X(swing), row.endX);
    Step(1, Frame);
    // Only directions 1 and -1 move the swing; for any other the expected change is 0. From the
    // plus end the next frame gives 1 - 0.125 = 0.875.
    const float way = std::abs(row.turnedDirection) == 1 ? static_cast<float>(row.turnedDirection) : 0.0f;
    EXPECT_FLOAT_EQ(swing.Lerp, row.endLerp + way * Frame) << "on its way back";
}

INSTANTIATE_TEST_SUITE_P(Ends, SwingEndTest,
                         ::testing::Values(SwingEnd{"PlusEnd", 0.9f, 1, 1.0f, -1, 2.0f},
                                           SwingEnd{"MinusEnd", 0.1f, -1, 0.0f, 1, -2.0f},
                                           // Any other way leaves it standing.
                                           SwingEnd{"WayZeroStands", 0.3f, 0, 0.3f, 0, -0.8f},
                                           SwingEnd{"WayTwoStands", 0.3f, 2, 0.3f, 2, -0.8f},
                                           SwingEnd{"WayMinusTwoStands", 0.3f, -2, 0.3f, -2, -0.8f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PropsTest, SwingMovesOnlyWhileActiveAndKeepsItsProgressAndWayAcrossAPause) {
    auto& swing = ActiveSwing({0, 0, 0});
    swing.m_IsActive = false;
    Step(4, Frame);
    EXPECT_EQ(swing.Lerp, 0.5f);
    EXPECT_EQ(X(swing), 0.0f);
    swing.Activate();
    Step(10, Frame);  // 0.5 + 1.25 x 0.5: turned at the plus end, now at 0.875 going back
    EXPECT_FLOAT_EQ(swing.Lerp, 0.875f);
    EXPECT_EQ(swing.Direction, -1);
    swing.Deactivate();
    Step(4, Frame);
    EXPECT_FLOAT_EQ(swing.Lerp, 0.875f);
    swing.Activate();
    // One more frame takes off 0.0625, so the swing resumes downward from 0.875 rather than
    // starting over from the centre.
    Step(1, Frame);
    EXPECT_FLOAT_EQ(swing.Lerp, 0.8125f);
}

// --- RotationCurve -------------------------------------------------------------

class RotationCurveTest : public PropsTest {
protected:
    // The angle turns it about its axis in its parent's frame.
    RotationCurve& Rotator(float speed) {
        // The curve is a straight line from 0 to 90, so the expected angle is 90 times the timer,
        // which makes the tests below easy to work out.
        auto& rotator = Prop<RotationCurve>("Arm", {0, 3, 0}, &MovedTurnedParent());
        // 0 to 90 degrees, straight, over the cycle.
        rotator.m_Curve = Platform::AnimationCurve{{0.0f, 0.0f, 90.0f, 90.0f}, {1.0f, 90.0f, 90.0f, 90.0f}};
        rotator.Axis = {0, 0, 1};
        rotator.Speed = speed;
        return rotator;
    }
};

TEST_F(RotationCurveTest, SpeedTwoRunsItsCycleEveryHalfSecond) {
    auto& rotator = Rotator(2.0f);
    // Each frame adds 2 x 0.125 = 0.25. The timer may stand at exactly 1, showing the full 90
    // degrees, and wraps only when it goes above: 1.25 becomes 0.25.
    const float timers[] = {0.25f, 0.5f, 0.75f, 1.0f, 0.25f, 0.5f};
    for (float timer : timers) {
        Step(1, Frame);
        EXPECT_FLOAT_EQ(rotator.timer, timer);
        EXPECT_TRUE(SameRotation(rotator.GetTransform().LocalRotation(), Turn(90.0f * timer, {0, 0, 1})));
    }
}

TEST_F(RotationCurveTest, AFrameLongerThanACycleLeavesTheTimerAboveOneForTheNextFrame) {
    auto& rotator = Rotator(7.0f);
    Step(1, 1.0f / 3.0f);
    // The long frame adds 7/3, and only a single 1 is taken off per frame, leaving about 1.333.
    // Past its last key the curve holds 90 degrees.
    EXPECT_FLOAT_EQ(rotator.timer, 7.0f / 3.0f - 1.0f);
    EXPECT_TRUE(SameRotation(rotator.GetTransform().LocalRotation(), Turn(90.0f, {0, 0, 1}))) << "the curve's end";
    Step(1, 1.0f / 56.0f);
    // The short frame adds 7/56 = 0.125 and again takes off 1, leaving about 0.458, back inside
    // the cycle.
    EXPECT_NEAR(rotator.timer, 7.0f / 3.0f - 1.0f + 0.125f - 1.0f, 1e-5f);
}

// --- Spin ----------------------------------------------------------------------

TEST_F(PropsTest, SpinWithSpeedZeroKeepsItsInitialRotation) {
    auto& spin = Prop<Spin>("Spinner", {0, 0, 0});
    const Quat initial = Platform::Math::EulerDegrees({10, 20, 30});
    spin.GetTransform().SetLocalRotation(initial);
    // The axis is not zero, so it is the speed, left at its default, that keeps the prop still.
    spin.Axis = {30, 45, 60};
    Step(7, Frame);
    EXPECT_TRUE(SameRotation(spin.GetTransform().LocalRotation(), initial));
}

TEST_F(PropsTest, SpinTurnsAboutZThenXThenYAfterTheInitialRotationByTheClockInItsParentsFrame) {
    const Quat initial = Turn(40.0f, Vec3{1, 0, 0});
    auto& early = Prop<Spin>("Early", {0, 0, 0}, &MovedTurnedParent());
    early.GetTransform().SetLocalRotation(initial);
    early.Axis = {30, 45, 60};
    early.Speed = 2.0f;
    Step(3, Frame);
    // The late prop starts three frames after the early one and has no parent. Equal local
    // rotations therefore show that neither age nor parent enters the angle.
    auto& late = Prop<Spin>("Late", {5, 0, 0});
    late.GetTransform().SetLocalRotation(initial);
    late.Axis = early.Axis;
    late.Speed = early.Speed;
    Step(2, 1.0f / 60.0f);
    const auto t = static_cast<float>(engine.GetTime().Clock() * 2.0);
    // In a quaternion product the rightmost factor acts first: the initial rotation, then z, x and
    // y. Each angle is that axis's degrees times speed times clock.
    const Quat expected = Turn(45 * t, {0, 1, 0}) * Turn(30 * t, {1, 0, 0}) * Turn(60 * t, {0, 0, 1}) * initial;
    EXPECT_TRUE(SameRotation(early.GetTransform().LocalRotation(), expected));
    EXPECT_TRUE(SameRotation(late.GetTransform().LocalRotation(), expected)) << "the angle comes from the clock";
}

// --- InvisibleAtStart ----------------------------------------------------------

TEST_F(PropsTest, InvisibleAtStartStopsDrawingItsOwnMeshOnlyAndTheObjectKeepsWorking) {
    auto& marker = Prop<InvisibleAtStart>("Marker", {4, 0, 8});
    Platform::GameObject& object = marker.Object();
    auto* renderer = object.AddComponent<Platform::MeshRenderer>();
    object.AddComponent<Platform::SphereCollider>()->SetRadius(0.5f);
    Platform::GameObject& child = scene().CreateObject("Flag", &object.GetTransform());
    auto* childRenderer = child.AddComponent<Platform::MeshRenderer>();
    auto* childSpin = child.AddComponent<Spin>();
    childSpin->Axis = {0, 90, 0};
    childSpin->Speed = 1.0f;
    // Adding the component hides nothing by itself; the mesh is still drawn until frames have run.
    EXPECT_TRUE(renderer->IsDrawn());
    Step(2, Frame);
    EXPECT_FALSE(renderer->IsDrawn());
    EXPECT_TRUE(object.ActiveInHierarchy());
    EXPECT_TRUE(childRenderer->IsDrawn());
    EXPECT_FALSE(SameRotation(child.GetTransform().LocalRotation(), Quat(1, 0, 0, 0))) << "children keep moving";
    std::vector<Platform::Collider*> found;
    // The child has no collider, so the one hit must be the marker's own sphere, still present for
    // physics while its mesh is hidden.
    engine.Physics().OverlapSphere({4, 0, 8}, 0.1f, found);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(&found[0]->Object(), &object);
}

}  // namespace
