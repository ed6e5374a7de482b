/*
 * Checks the rotation, vector and interpolation helpers of Platform::Math, mostly at inputs where
 * the textbook formula breaks: zero directions, opposite quaternion signs, and lengths or
 * differences that overflow a float. Rotations are compared through one helper that ignores the
 * quaternion's sign. Vectors are compared exactly where the result should be an input or a plain
 * value, and within a tolerance elsewhere.
 */
#include <cmath>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "Platform/Math/Math.h"

namespace {

using namespace Platform;

// q and -q are the same rotation, hence the abs. The dot product is the cosine of half the angle
// between them, so 1e-5 lets through about half a degree. Both must be of unit length.
void ExpectSameRotation(Quat a, Quat b) { EXPECT_NEAR(std::abs(glm::dot(a, b)), 1.0f, 1e-5f); }

TEST(MathTest, LookRotationPointsForwardAlongTheDirectionAndZeroLooksNowhere) {
    ExpectSameRotation(Math::LookRotation({0, 0, 0}), Quat{1, 0, 0, 0});
    ExpectSameRotation(Math::LookRotation({0, 0, 1e-7f}), Quat{1, 0, 0, 0});
    // Straight up and down are the hard ones: there the direction is parallel to Up, and a cross
    // product of the two vanishes.
    const Vec3 directions[] = {{0, 0, 1}, {0, 0, -1}, {1, 0, 0}, {8, 0, 4}, {0, 1, 0}, {0, -3, 0}, {1, 2, 3}};
    for (const Vec3 d : directions) {
        const Quat q = Math::LookRotation(d);
        const Vec3 forward = q * Math::Forward;
        EXPECT_NEAR(glm::length(forward - glm::normalize(d)), 0.0f, 1e-5f) << d.x << " " << d.y << " " << d.z;
        EXPECT_FALSE(std::isnan(q.w) || std::isnan(q.x)) << "never NaN";
        // A sloping direction such as {1, 2, 3} has to tilt the up axis, so this is asked of level
        // ones alone.
        if (std::abs(d.y) < 1e-6f) {
            EXPECT_NEAR((q * Math::Up).y, 1.0f, 1e-5f) << "up stays up";
        }
    }
    // Facing -z is half a turn about y.
    ExpectSameRotation(Math::LookRotation({0, 0, -1}), Math::EulerDegrees({0, 180, 0}));
}

TEST(MathTest, RotationsInterpolateTheShorterWayWithTheParameterClamped) {
    const Quat from = Math::EulerDegrees({0, 10, 0});
    const Quat to = Math::EulerDegrees({0, 350, 0});
    // Same rotation written with the other sign must not send it the long way.
    const Quat half = Math::Nlerp(from, -to, 0.5f);
    // 10 and 350 degrees are 20 apart by way of 0, so halfway is no rotation; the long way would
    // end at 180.
    ExpectSameRotation(half, Quat{1, 0, 0, 0});
    ExpectSameRotation(Math::Nlerp(from, to, 0.5f), Quat{1, 0, 0, 0});
    ExpectSameRotation(Math::Nlerp(from, to, -3.0f), from);
    ExpectSameRotation(Math::Nlerp(from, to, 7.0f), to);
    // A straight blend of two unit quaternions comes out shorter than 1, so the result has to be
    // normalised again.
    EXPECT_NEAR(glm::length(Math::Nlerp(from, to, 0.3f)), 1.0f, 1e-6f);
}

TEST(MathTest, VectorsNormaliseSafelyAndClampTheirLength) {
    EXPECT_EQ(Math::Normalized({0, 0, 0}), Vec3(0.0f));
    // A length of 1e-6 already counts as zero.
    EXPECT_EQ(Math::Normalized({1e-6f, 0, 0}), Vec3(0.0f));
    EXPECT_NEAR(glm::length(Math::Normalized({3, 4, 0})), 1.0f, 1e-6f);
    EXPECT_EQ(Math::ClampLength({3, 4, 0}, 1.0f), (Vec3{0.6f, 0.8f, 0.0f}));
    EXPECT_EQ(Math::ClampLength({0.3f, 0.4f, 0}, 1.0f), (Vec3{0.3f, 0.4f, 0.0f}));
    EXPECT_EQ(Math::Lerp(Vec3{0.0f}, Vec3{10.0f}, 2.0f), Vec3{10.0f});
    EXPECT_FLOAT_EQ(Math::Lerp(0.0f, 10.0f, -1.0f), 0.0f);
}

struct HugeClamp {
    const char* name;
    Vec3 v;
    Vec3 clamped;  // to length 1
};

class HugeClampTest : public ::testing::TestWithParam<HugeClamp> {};

// Squares of these overflow a float; a naive length gives inf, and inf / inf NaN.
TEST_P(HugeClampTest, ClampingNeverGivesNaN) {
    const Vec3 clamped = Math::ClampLength(GetParam().v, 1.0f);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(clamped[i], GetParam().clamped[i], 1e-6f) << "component " << i;
}

const float FloatMax = std::numeric_limits<float>::max();
const float Inf = std::numeric_limits<float>::infinity();

// The diagonal rows are the hardest: 3e38 on two axes has a true length of 4.2e38, itself past the
// largest float, so the vector must be scaled down before it is measured. An infinite component
// outweighs the finite ones, and a NaN gives the zero vector.
INSTANTIATE_TEST_SUITE_P(
    Vectors, HugeClampTest,
    ::testing::Values(HugeClamp{"Huge", {3e38f, 0, 0}, {1, 0, 0}},
                      HugeClamp{"HugeDiagonal", {-3e38f, 3e38f, 0}, {-0.70710678f, 0.70710678f, 0}},
                      HugeClamp{"SquaresOverflow", {3e20f, 4e20f, 0}, {0.6f, 0.8f, 0}},
                      HugeClamp{
                          "LargestFloats", {FloatMax, FloatMax, FloatMax}, {0.57735027f, 0.57735027f, 0.57735027f}},
                      HugeClamp{"Infinite", {-Inf, 5, 0}, {-1, 0, 0}},
                      HugeClamp{"NotANumber", {std::nanf(""), 1, 0}, {0, 0, 0}},
                      HugeClamp{"TinyStaysAsItIs", {1e-30f, 0, 0}, {1e-30f, 0, 0}}),
    [](const ::testing::TestParamInfo<HugeClamp>& info) { return std::string(info.param.name); });

TEST(MathTest, LerpBetweenFarEndsStaysFinite) {
    // b - a overflows; at t = 0 the naive form gives inf x 0.
    EXPECT_EQ(Math::Lerp(3e38f, -3e38f, 0.0f), 3e38f);
    EXPECT_EQ(Math::Lerp(3e38f, -3e38f, 1.0f), -3e38f);
    // Neighbouring floats near 3e38 are about 2e31 apart, so 1e32 is some five steps.
    EXPECT_NEAR(Math::Lerp(3e38f, -3e38f, 0.5f), 0.0f, 1e32f);
    const Vec3 anchor = Math::Lerp(Vec3{3e38f, 0, 0}, Vec3{-3e38f, 0, 0}, 0.25f);
    EXPECT_TRUE(std::isfinite(anchor.x)) << anchor.x;
}

TEST(MathTest, EulerDegreesRoundTrip) {
    // Compared as rotations, not angle by angle, since different triples can describe the same
    // turn.
    const Vec3 angles[] = {{0, 0, 0}, {35, 0, 0}, {0, 180, 0}, {10, 20, 30}, {-45, 90, 5}};
    for (const Vec3 a : angles)
        ExpectSameRotation(Math::EulerDegrees(Math::ToEulerDegrees(Math::EulerDegrees(a))), Math::EulerDegrees(a));
}

}  // namespace
