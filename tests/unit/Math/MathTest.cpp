#include <cmath>

#include <gtest/gtest.h>

#include "Platform/Math/Math.h"

namespace {

using namespace Platform;

void ExpectSameRotation(Quat a, Quat b) { EXPECT_NEAR(std::abs(glm::dot(a, b)), 1.0f, 1e-5f); }

TEST(MathTest, LookRotationPointsForwardAlongTheDirectionAndZeroLooksNowhere) {
    ExpectSameRotation(Math::LookRotation({0, 0, 0}), Quat{1, 0, 0, 0});
    ExpectSameRotation(Math::LookRotation({0, 0, 1e-7f}), Quat{1, 0, 0, 0});
    const Vec3 directions[] = {{0, 0, 1}, {0, 0, -1}, {1, 0, 0}, {8, 0, 4}, {0, 1, 0}, {0, -3, 0}, {1, 2, 3}};
    for (const Vec3 d : directions) {
        const Quat q = Math::LookRotation(d);
        const Vec3 forward = q * Math::Forward;
        EXPECT_NEAR(glm::length(forward - glm::normalize(d)), 0.0f, 1e-5f) << d.x << " " << d.y << " " << d.z;
        EXPECT_FALSE(std::isnan(q.w) || std::isnan(q.x)) << "never NaN";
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
    ExpectSameRotation(half, Quat{1, 0, 0, 0});
    ExpectSameRotation(Math::Nlerp(from, to, 0.5f), Quat{1, 0, 0, 0});
    ExpectSameRotation(Math::Nlerp(from, to, -3.0f), from);
    ExpectSameRotation(Math::Nlerp(from, to, 7.0f), to);
    EXPECT_NEAR(glm::length(Math::Nlerp(from, to, 0.3f)), 1.0f, 1e-6f);
}

TEST(MathTest, VectorsNormaliseSafelyAndClampTheirLength) {
    EXPECT_EQ(Math::Normalized({0, 0, 0}), Vec3(0.0f));
    EXPECT_EQ(Math::Normalized({1e-6f, 0, 0}), Vec3(0.0f));
    EXPECT_NEAR(glm::length(Math::Normalized({3, 4, 0})), 1.0f, 1e-6f);
    EXPECT_EQ(Math::ClampLength({3, 4, 0}, 1.0f), (Vec3{0.6f, 0.8f, 0.0f}));
    EXPECT_EQ(Math::ClampLength({0.3f, 0.4f, 0}, 1.0f), (Vec3{0.3f, 0.4f, 0.0f}));
    EXPECT_EQ(Math::Lerp(Vec3{0.0f}, Vec3{10.0f}, 2.0f), Vec3{10.0f});
    EXPECT_FLOAT_EQ(Math::Lerp(0.0f, 10.0f, -1.0f), 0.0f);
}

TEST(MathTest, EulerDegreesRoundTrip) {
    const Vec3 angles[] = {{0, 0, 0}, {35, 0, 0}, {0, 180, 0}, {10, 20, 30}, {-45, 90, 5}};
    for (const Vec3 a : angles)
        ExpectSameRotation(Math::EulerDegrees(Math::ToEulerDegrees(Math::EulerDegrees(a))), Math::EulerDegrees(a));
}

}  // namespace
