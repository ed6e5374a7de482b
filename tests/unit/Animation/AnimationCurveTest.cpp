#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "Platform/Animation/AnimationCurve.h"
#include "support/EngineFixture.h"

namespace {

using namespace Platform;

// A rise from 0 to 2 over one second that leaves and arrives flat, then a
// straight fall to -1 at t = 3 (tangent -1.5 at both of its ends).
const AnimationCurve Arch{{0.0f, 0.0f, 0.0f, 0.0f}, {1.0f, 2.0f, 0.0f, -1.5f}, {3.0f, -1.0f, -1.5f, 0.0f}};
// Steep tangents: the curve overshoots its keys between them.
const AnimationCurve Steep{{0.0f, 0.0f, 0.0f, 4.0f}, {1.0f, 0.0f, -4.0f, 0.0f}};
const AnimationCurve Single{{0.5f, 7.0f, 3.0f, 3.0f}};
const AnimationCurve NoKeys;

struct CurveCase {
    const char* name;
    const AnimationCurve* curve;
    float time;
    float expected;
};

class CurveTable : public ::testing::TestWithParam<CurveCase> {};

TEST_P(CurveTable, Evaluates) {
    const CurveCase& c = GetParam();
    EXPECT_NEAR(c.curve->Evaluate(c.time), c.expected, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(
    Curves, CurveTable,
    ::testing::Values(CurveCase{"AtFirstKey", &Arch, 0.0f, 0.0f}, CurveCase{"AtMiddleKey", &Arch, 1.0f, 2.0f},
                      CurveCase{"AtLastKey", &Arch, 3.0f, -1.0f},
                      // Flat tangents: smoothstep, 2 * (3s^2 - 2s^3).
                      CurveCase{"QuarterWayUpWithFlatTangents", &Arch, 0.25f, 2.0f * 0.15625f},
                      CurveCase{"HalfWayUpWithFlatTangents", &Arch, 0.5f, 1.0f},
                      // Tangents that match the chord give the straight line.
                      CurveCase{"OnAStraightSegment", &Arch, 2.0f, 0.5f},
                      // h10 = s^3 - 2s^2 + s = 0.25 and h11 = s^3 - s^2 = -0.125 at s = 0.5.
                      CurveCase{"OvershootOfSteepTangents", &Steep, 0.5f, 4.0f * 0.125f + (-4.0f) * -0.125f},
                      CurveCase{"BeforeTheFirstKeyHeldFlat", &Arch, -5.0f, 0.0f},
                      CurveCase{"AfterTheLastKeyHeldFlat", &Arch, 40.0f, -1.0f},
                      CurveCase{"OneKeyBefore", &Single, -1.0f, 7.0f}, CurveCase{"OneKeyAt", &Single, 0.5f, 7.0f},
                      CurveCase{"OneKeyAfter", &Single, 9.0f, 7.0f}, CurveCase{"NoKeyIsZero", &NoKeys, 0.3f, 0.0f},
                      CurveCase{"NotANumberReadsTheFirstKey", &Arch, std::numeric_limits<float>::quiet_NaN(), 0.0f}),
    [](const ::testing::TestParamInfo<CurveCase>& info) { return std::string(info.param.name); });

TEST(AnimationCurveTest, KeysGivenOutOfOrderAreSortedAndTwoKeysAtOneTimeMakeAStep) {
    const AnimationCurve curve{{1.0f, 10.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f, 0.0f}, {1.0f, 20.0f, 0.0f, 0.0f}};
    EXPECT_FLOAT_EQ(curve.Evaluate(0.0f), 0.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 5.0f);
    // Past the step the later of the two keys at t = 1 holds.
    EXPECT_FLOAT_EQ(curve.Evaluate(1.0f), 20.0f);
    EXPECT_FLOAT_EQ(curve.EndTime(), 1.0f);
}

class CurveCheckTest : public BrindleTest::EngineFixture {};

TEST_F(CurveCheckTest, AnEmptyCurveIsReportedOnceWithItsObjectAndField) {
    GameObject& coin = scene().CreateObject("Coin_3");
    Component& owner = *coin.AddComponent<Component>();
    EXPECT_TRUE(Arch.CheckKeys(owner, "m_MoveCurve"));
    EXPECT_FALSE(NoKeys.CheckKeys(owner, "m_MoveCurve"));
    EXPECT_FALSE(NoKeys.CheckKeys(owner, "m_MoveCurve"));
    EXPECT_EQ(engine.GetLog().Count("has no keys"), 1u);
    EXPECT_TRUE(engine.GetLog().Contains("m_MoveCurve"));
    EXPECT_TRUE(engine.GetLog().Contains("\"Coin_3\""));
}

}  // namespace
