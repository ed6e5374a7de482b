/*
 * Holds the float and double functions of Platform::Math against the C library. Evenly spaced
 * arguments go through both, the library's double answer is rounded to float, and the gap is
 * counted in representable floats. Special values (zeros, infinities, NaN, overflow) are compared
 * bit by bit instead, since a count of floats cannot tell 0 from -0. Further tests take doubles up
 * to about 1e8 radians, angles up to the largest float, and sine and cosine computed together. The
 * tests share the helpers at the top but no state, so their order does not matter.
 */
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "Platform/Math/Functions.h"

namespace {

namespace Math = Platform::Math;

constexpr float Inf = std::numeric_limits<float>::infinity();
constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
// The smallest denormal, 2^-149: one step above zero, and turned into 0 by code that flushes
// denormals.
constexpr float Tiny = std::numeric_limits<float>::denorm_min();
constexpr float Largest = std::numeric_limits<float>::max();

// Floats in order as integers, so that neighbours are one apart across zero.
std::int64_t Ordinal(float f) {
    std::int32_t bits = 0;
    // Copied rather than read through a cast pointer, which would break the aliasing rules.
    std::memcpy(&bits, &f, sizeof bits);
    // The bits of a negative float grow with its magnitude, so taking them from the smallest int32
    // turns their order round: -0 gives 0, the same as +0, and -Tiny gives -1.
    return bits < 0 ? std::int64_t{std::numeric_limits<std::int32_t>::min()} - bits : bits;
}

// Needs 64 bits: from -Inf to Inf is 4278190080 steps, past an int32. Inf is one step above
// Largest, and a quiet NaN lies millions of steps beyond Inf, so a stray NaN fails against a
// finite value.
std::int64_t UlpsApart(float a, float b) { return std::llabs(Ordinal(a) - Ordinal(b)); }

// Plain == would not do, as it calls 0 equal to -0 and NaN unlike itself. Two NaNs match whatever
// their sign and payload; otherwise all the bits must agree.
bool SameBits(float a, float b) { return (std::isnan(a) && std::isnan(b)) || std::memcmp(&a, &b, sizeof a) == 0; }

// Evenly over [low, high], both ends included.
std::vector<float> Sweep(float low, float high, int count = 20001) {
    std::vector<float> points;
    // The last fraction is exactly 1, which brings in the upper end. The count must be at least 2,
    // since 1 would divide 0 by 0. The default makes 20000 steps, so [-10, 10] is walked in steps
    // of 0.001.
    for (int i = 0; i < count; ++i) points.push_back(low + (high - low) * (static_cast<float>(i) / (count - 1)));
    return points;
}

struct OneArgument {
    const char* name;
    // The pointer type picks the overload: the table names plain Math::Sin and std::sin, and gets
    // float for this field and double for the next.
    float (*ours)(float);
    double (*exact)(double);  // the C library in double: nearer than its floats
    float low;
    float high;
};

class WithinAnUlpTest : public ::testing::TestWithParam<OneArgument> {};

TEST_P(WithinAnUlpTest, OfTheCLibrarysDoubleRoundedToFloat) {
    const OneArgument& f = GetParam();
    for (const float x : Sweep(f.low, f.high)) {
        const auto expected = static_cast<float>(f.exact(x));
        // ASSERT leaves at the first bad point; with EXPECT a broken function could print 20001
        // failures.
        ASSERT_LE(UlpsApart(f.ours(x), expected), 1)
            << f.name << "(" << x << ") = " << f.ours(x) << ", not " << expected;
    }
}

// The ranges stop where the function does: Tan short of pi/2 (1.5708), Exp2 from the smallest
// denormal to just below the overflow at 128. The steps are even, so after 1e-30 the wide Log2
// sweep goes straight to about 5e25; values round 1, where the result passes through zero and ulps
// shrink, have a row of their own. The lambda makes the row's name part of the test's name, so
// names must be unique and purely alphanumeric.
INSTANTIATE_TEST_SUITE_P(Functions, WithinAnUlpTest,
                         ::testing::Values(OneArgument{"Sin", Math::Sin, std::sin, -10.0f, 10.0f},
                                           OneArgument{"SinFar", Math::Sin, std::sin, -999999.0f, 999999.0f},
                                           OneArgument{"Cos", Math::Cos, std::cos, -10.0f, 10.0f},
                                           OneArgument{"CosFar", Math::Cos, std::cos, 1000.0f, 999999.0f},
                                           OneArgument{"Tan", Math::Tan, std::tan, -1.5f, 1.5f},
                                           OneArgument{"Asin", Math::Asin, std::asin, -1.0f, 1.0f},
                                           OneArgument{"Exp2", Math::Exp2, std::exp2, -149.0f, 127.9f},
                                           OneArgument{"Log2", Math::Log2, std::log2, 1e-30f, 1e30f},
                                           OneArgument{"Log2NearOne", Math::Log2, std::log2, 0.9f, 1.1f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FunctionsTest, TwoArgumentsWithinAnUlpOfTheCLibrarysDouble) {
    // Steps of a third, with 0 as the middle point (150 / 300 is exactly 0.5), so the axes and the
    // origin are among the 90601 pairs.
    const std::vector<float> sides = Sweep(-50.0f, 50.0f, 301);
    for (const float y : sides) {
        for (const float x : sides) {
            const auto expected = static_cast<float>(std::atan2(double{y}, double{x}));
            ASSERT_LE(UlpsApart(Math::Atan2(y, x), expected), 1) << "Atan2(" << y << ", " << x << ")";
        }
    }
    // The rates a scroll slows by, over frame times; and whole powers of any sign.
    for (const float base : Sweep(0.0f, 1.0f, 101)) {
        // Starts at base 0 and exponent 0, where the library answers 1.
        for (const float exponent : Sweep(0.0f, 2.0f, 201)) {
            const auto expected = static_cast<float>(std::pow(double{base}, double{exponent}));
            ASSERT_LE(UlpsApart(Math::Pow(base, exponent), expected), 1) << "Pow(" << base << ", " << exponent << ")";
        }
    }
    // Exponents are whole here because a negative base to a fraction is NaN. Nothing but base 0
    // leaves the range of a float: 20^20 is about 1e26, while 0 to a negative power is infinite on
    // both sides.
    for (const float base : Sweep(-20.0f, 20.0f, 401)) {
        for (int exponent = -20; exponent <= 20; ++exponent) {
            const auto expected = static_cast<float>(std::pow(double{base}, exponent));
            ASSERT_LE(UlpsApart(Math::Pow(base, static_cast<float>(exponent)), expected), 1)
                << "Pow(" << base << ", " << exponent << ")";
        }
    }
}

TEST(FunctionsTest, DoubleSinesOfTheClockWithinTwoUlps) {
    // Rates times the clock, in double as the bobbing and shaking take them:
    // a million radians are five hours of the fastest shake.
    for (int i = 0; i <= 100000; ++i) {
        // Reaches 999999.0005 at the last i, just inside the million. The small term, 0 to 0.0006,
        // shifts the points off a regular grid.
        const double radians = 9.99999 * i + 1e-4 * (i % 7);
        // The bound is absolute: 4.5e-16 is just over two epsilons of a double (4.44e-16). Close
        // to a zero of the sine the relative error may therefore be larger.
        ASSERT_NEAR(Math::Sin(radians), std::sin(radians), 4.5e-16) << radians;
        ASSERT_NEAR(Math::Cos(radians), std::cos(radians), 4.5e-16) << radians;
    }
    // Past that, whole turns come off as a double's 2 pi: far below what a float shows.
    for (int i = 0; i <= 1000; ++i) {
        // Goes up to about 1.01e8 radians, or 16 million turns. A double's 2 pi is off by about
        // 2.4e-16, which over that many turns adds up to some 4e-9, within the 1e-8 allowed.
        const double radians = 1e6 + 1e5 * i + 0.37 * i;
        ASSERT_NEAR(Math::Sin(radians), std::sin(radians), 1e-8) << radians;
    }
    // The sign is asked for directly, since -0.0 == 0.0 would hide its loss.
    EXPECT_TRUE(std::signbit(Math::Sin(-0.0)));
    EXPECT_TRUE(std::isnan(Math::Cos(std::numeric_limits<double>::infinity())));
}

// One call worked out by both sides, with its text for the failure message.
struct Edge {
    const char* call;
    float ours;
    float library;
};

// Zeros, infinities, NaN and the quadrants, bit for bit as the C library answers.
TEST(FunctionsTest, EdgesAnswerAsTheCLibraryDoes) {
    // Both sides are computed as the array is built; the f suffixes keep them in the float
    // overloads. Some rows sit just past a limit: 2^-151 is under half the smallest denormal and
    // rounds to 0, as does 10^-46, while 10^39 is past Largest and gives infinity, negative for
    // -10 because 39 is odd. 1e30 counts as an even whole number, as do all floats that large, so
    // -3 to that power is +infinity.
    const Edge edges[] = {
        {"Sin(-0)", Math::Sin(-0.0f), std::sin(-0.0f)},
        {"Sin(inf)", Math::Sin(Inf), std::sin(Inf)},
        {"Sin(NaN)", Math::Sin(NaN), std::sin(NaN)},
        {"Sin(tiny)", Math::Sin(Tiny), std::sin(Tiny)},
        {"Cos(-0)", Math::Cos(-0.0f), std::cos(-0.0f)},
        {"Cos(-inf)", Math::Cos(-Inf), std::cos(-Inf)},
        {"Tan(-0)", Math::Tan(-0.0f), std::tan(-0.0f)},
        {"Tan(inf)", Math::Tan(Inf), std::tan(Inf)},
        {"Asin(-0)", Math::Asin(-0.0f), std::asin(-0.0f)},
        {"Asin(1)", Math::Asin(1.0f), std::asin(1.0f)},
        {"Asin(-1)", Math::Asin(-1.0f), std::asin(-1.0f)},
        {"Asin(1.5)", Math::Asin(1.5f), std::asin(1.5f)},
        {"Asin(NaN)", Math::Asin(NaN), std::asin(NaN)},
        {"Atan2(0, 0)", Math::Atan2(0.0f, 0.0f), std::atan2(0.0f, 0.0f)},
        {"Atan2(-0, 0)", Math::Atan2(-0.0f, 0.0f), std::atan2(-0.0f, 0.0f)},
        {"Atan2(0, -0)", Math::Atan2(0.0f, -0.0f), std::atan2(0.0f, -0.0f)},
        {"Atan2(-0, -0)", Math::Atan2(-0.0f, -0.0f), std::atan2(-0.0f, -0.0f)},
        {"Atan2(0, -1)", Math::Atan2(0.0f, -1.0f), std::atan2(0.0f, -1.0f)},
        {"Atan2(-0, -1)", Math::Atan2(-0.0f, -1.0f), std::atan2(-0.0f, -1.0f)},
        {"Atan2(1, 0)", Math::Atan2(1.0f, 0.0f), std::atan2(1.0f, 0.0f)},
        {"Atan2(-1, -0)", Math::Atan2(-1.0f, -0.0f), std::atan2(-1.0f, -0.0f)},
        {"Atan2(1, -1)", Math::Atan2(1.0f, -1.0f), std::atan2(1.0f, -1.0f)},
        {"Atan2(-1, -1)", Math::Atan2(-1.0f, -1.0f), std::atan2(-1.0f, -1.0f)},
        {"Atan2(-1, 1)", Math::Atan2(-1.0f, 1.0f), std::atan2(-1.0f, 1.0f)},
        {"Atan2(inf, inf)", Math::Atan2(Inf, Inf), std::atan2(Inf, Inf)},
        {"Atan2(inf, -inf)", Math::Atan2(Inf, -Inf), std::atan2(Inf, -Inf)},
        {"Atan2(-inf, -inf)", Math::Atan2(-Inf, -Inf), std::atan2(-Inf, -Inf)},
        {"Atan2(1, inf)", Math::Atan2(1.0f, Inf), std::atan2(1.0f, Inf)},
        {"Atan2(-1, -inf)", Math::Atan2(-1.0f, -Inf), std::atan2(-1.0f, -Inf)},
        {"Atan2(-inf, 1)", Math::Atan2(-Inf, 1.0f), std::atan2(-Inf, 1.0f)},
        {"Atan2(tiny, largest)", Math::Atan2(Tiny, Largest), std::atan2(Tiny, Largest)},
        {"Atan2(largest, tiny)", Math::Atan2(Largest, Tiny), std::atan2(Largest, Tiny)},
        {"Atan2(NaN, 1)", Math::Atan2(NaN, 1.0f), std::atan2(NaN, 1.0f)},
        {"Atan2(1, NaN)", Math::Atan2(1.0f, NaN), std::atan2(1.0f, NaN)},
        {"Exp2(-inf)", Math::Exp2(-Inf), std::exp2(-Inf)},
        {"Exp2(inf)", Math::Exp2(Inf), std::exp2(Inf)},
        {"Exp2(NaN)", Math::Exp2(NaN), std::exp2(NaN)},
        {"Exp2(128)", Math::Exp2(128.0f), std::exp2(128.0f)},
        {"Exp2(-149)", Math::Exp2(-149.0f), std::exp2(-149.0f)},
        {"Exp2(-151)", Math::Exp2(-151.0f), std::exp2(-151.0f)},
        {"Exp2(10)", Math::Exp2(10.0f), std::exp2(10.0f)},
        {"Log2(0)", Math::Log2(0.0f), std::log2(0.0f)},
        {"Log2(-0)", Math::Log2(-0.0f), std::log2(-0.0f)},
        {"Log2(-1)", Math::Log2(-1.0f), std::log2(-1.0f)},
        {"Log2(1)", Math::Log2(1.0f), std::log2(1.0f)},
        {"Log2(8)", Math::Log2(8.0f), std::log2(8.0f)},
        {"Log2(tiny)", Math::Log2(Tiny), std::log2(Tiny)},
        {"Log2(inf)", Math::Log2(Inf), std::log2(Inf)},
        {"Log2(NaN)", Math::Log2(NaN), std::log2(NaN)},
        {"Pow(NaN, 0)", Math::Pow(NaN, 0.0f), std::pow(NaN, 0.0f)},
        {"Pow(1, NaN)", Math::Pow(1.0f, NaN), std::pow(1.0f, NaN)},
        {"Pow(2, NaN)", Math::Pow(2.0f, NaN), std::pow(2.0f, NaN)},
        {"Pow(-2, 3)", Math::Pow(-2.0f, 3.0f), std::pow(-2.0f, 3.0f)},
        {"Pow(-2, 0.5)", Math::Pow(-2.0f, 0.5f), std::pow(-2.0f, 0.5f)},
        {"Pow(-0, -1)", Math::Pow(-0.0f, -1.0f), std::pow(-0.0f, -1.0f)},
        {"Pow(-0, -2)", Math::Pow(-0.0f, -2.0f), std::pow(-0.0f, -2.0f)},
        {"Pow(-0, 3)", Math::Pow(-0.0f, 3.0f), std::pow(-0.0f, 3.0f)},
        {"Pow(0, 0.5)", Math::Pow(0.0f, 0.5f), std::pow(0.0f, 0.5f)},
        {"Pow(-inf, 3)", Math::Pow(-Inf, 3.0f), std::pow(-Inf, 3.0f)},
        {"Pow(-inf, -3)", Math::Pow(-Inf, -3.0f), std::pow(-Inf, -3.0f)},
        {"Pow(-inf, 2)", Math::Pow(-Inf, 2.0f), std::pow(-Inf, 2.0f)},
        {"Pow(inf, -0.5)", Math::Pow(Inf, -0.5f), std::pow(Inf, -0.5f)},
        {"Pow(-1, inf)", Math::Pow(-1.0f, Inf), std::pow(-1.0f, Inf)},
        {"Pow(0.5, inf)", Math::Pow(0.5f, Inf), std::pow(0.5f, Inf)},
        {"Pow(0.5, -inf)", Math::Pow(0.5f, -Inf), std::pow(0.5f, -Inf)},
        {"Pow(2, -inf)", Math::Pow(2.0f, -Inf), std::pow(2.0f, -Inf)},
        {"Pow(-3, 1e30)", Math::Pow(-3.0f, 1e30f), std::pow(-3.0f, 1e30f)},
        {"Pow(10, 39)", Math::Pow(10.0f, 39.0f), std::pow(10.0f, 39.0f)},
        {"Pow(-10, 39)", Math::Pow(-10.0f, 39.0f), std::pow(-10.0f, 39.0f)},
        {"Pow(10, -46)", Math::Pow(10.0f, -46.0f), std::pow(10.0f, -46.0f)},
    };
    // EXPECT rather than ASSERT, so one run lists all the edges that differ.
    for (const Edge& e : edges)
        EXPECT_TRUE(SameBits(e.ours, e.library)) << e.call << " = " << e.ours << ", not " << e.library;
}

// Far past any clock, a sine still lies on the circle.
TEST(FunctionsTest, HugeAnglesStayOnTheCircle) {
    // 1e7 is below 2^24 and so exact as a float; the last check can therefore use the double 1e7
    // as the same angle.
    for (const float radians : {1e7f, -3.3e9f, 1e20f, -1e30f, Largest, -Largest}) {
        const float s = Math::Sin(radians);
        const float c = Math::Cos(radians);
        EXPECT_LE(std::abs(s), 1.0f) << radians;
        EXPECT_LE(std::abs(c), 1.0f) << radians;
        // Catches a sine and cosine reduced to different angles, which could each lie within [-1,
        // 1] and still not belong together.
        EXPECT_NEAR(s * s + c * c, 1.0f, 1e-6f) << radians;
        // No float is an exact odd multiple of pi/2, so a finite tangent is a fair demand even
        // here.
        EXPECT_TRUE(std::isfinite(Math::Tan(radians))) << radians;
    }
    // Ten million radians are still within a few ulps of the truth.
    EXPECT_LE(UlpsApart(Math::Sin(1e7f), static_cast<float>(std::sin(1e7))), 2);
}

// Folded once for both, with the same bits as one at a time, in every quarter.
TEST(FunctionsTest, SineAndCosineTogetherAreTheSameBitsAsApart) {
    // Inf and NaN give NaN for both results, which SameBits accepts as equal.
    std::vector<float> angles{0.0f, -0.0f, Inf, -Inf, NaN, Tiny, 1e7f, -1e20f, Largest};
    // Covers -15.72 to 15.72 radians, about two and a half turns each way, so each quarter is met
    // several times with either sign.
    for (int i = -4000; i <= 4000; ++i) angles.push_back(static_cast<float>(i) * 0.00393f);
    for (const float radians : angles) {
        const Math::SineAndCosine both = Math::SinCos(radians);
        EXPECT_TRUE(SameBits(both.sine, Math::Sin(radians))) << radians;
        EXPECT_TRUE(SameBits(both.cosine, Math::Cos(radians))) << radians;
    }
}

}  // namespace
