#include "Platform/Math/Functions.h"

#include <array>
#include <cmath>
#include <limits>

// Only exact operations come from <cmath> here (floor, fmod, frexp, ldexp,
// copysign, the classifications): the IEEE standard leaves them no choice.

namespace Platform::Math {

namespace {

constexpr double Infinity = std::numeric_limits<double>::infinity();
constexpr double QuietNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double HalfPi = 1.57079632679489661923;
constexpr double QuarterPi = 0.78539816339744830962;
constexpr double TwoOverPi = 0.63661977236758134308;
constexpr double TwoPi = 6.28318530717958647693;
constexpr double Ln2 = 0.69314718055994530942;
constexpr double Log2OfE = 1.44269504088896340736;
constexpr double RootHalf = 0.70710678118654752440;

// pi/2 in three pieces of 33 bits: a whole number of quarter turns up to
// 2^20 times the first piece (or the second) is exact, so folding an angle
// into [-pi/4, pi/4] loses nothing below ReducedExactlyBelow.
constexpr double HalfPiHigh = 1.57079632673412561417e+00;
constexpr double HalfPiMiddle = 6.07710050630396597660e-11;
constexpr double HalfPiLow = 2.02226624871116645580e-21;
constexpr double ReducedExactlyBelow = 1.0e6;

// Taylor coefficients 1/n!, alternating in sign: terms enough that the
// series is exact to the double's last bit over each function's folded range.
template <int Count>
constexpr std::array<double, Count> Alternating(int first) {
    std::array<double, Count> terms{};
    double factorial = 1.0;
    for (int n = 2; n <= first; ++n) factorial *= n;
    for (int i = 0; i < Count; ++i) {
        terms[static_cast<std::size_t>(i)] = (i % 2 == 0 ? 1.0 : -1.0) / factorial;
        factorial *= (first + 2 * i + 1) * static_cast<double>(first + 2 * i + 2);
    }
    return terms;
}

// In Horner's order, highest term last: c0 + z (c1 + z (c2 + ...)).
template <std::size_t Count>
double Series(const std::array<double, Count>& terms, double z) {
    double sum = terms[Count - 1];
    for (std::size_t i = Count - 1; i-- > 0;) sum = terms[i] + z * sum;
    return sum;
}

// sin r = r (1 - r^2/3! + r^4/5! - ...) and cos r = 1 - r^2/2! + ..., |r| <= pi/4.
constexpr auto SineTerms = Alternating<9>(1);
constexpr auto CosineTerms = Alternating<10>(0);

double SinOfFolded(double r) { return r * Series(SineTerms, r * r); }
double CosOfFolded(double r) { return Series(CosineTerms, r * r); }

struct Folded {
    double angle;  // within [-pi/4, pi/4] (a hair more beyond the exact range)
    int quarters;  // quarter turns taken off, modulo 4
};

Folded Fold(double radians) {
    if (std::abs(radians) <= QuarterPi) return {radians, 0};
    // Past the exact range, whole turns come off first: turns change no sine.
    if (std::abs(radians) >= ReducedExactlyBelow) radians = std::fmod(radians, TwoPi);
    const double quarters = std::floor(radians * TwoOverPi + 0.5);
    double r = radians - quarters * HalfPiHigh;
    r -= quarters * HalfPiMiddle;
    r -= quarters * HalfPiLow;
    const auto turn = static_cast<int>(quarters - 4.0 * std::floor(quarters * 0.25));
    return {r, turn};
}

double SinOrCos(double radians, int shift) {
    if (!std::isfinite(radians)) return QuietNaN;
    const Folded f = Fold(radians);
    switch ((f.quarters + shift) & 3) {
        case 0:
            return SinOfFolded(f.angle);
        case 1:
            return CosOfFolded(f.angle);
        case 2:
            return -SinOfFolded(f.angle);
        default:
            return -CosOfFolded(f.angle);
    }
}

// atan u = u - u^3/3 + u^5/5 - ..., for |u| <= tan(pi/16).
constexpr std::array<double, 13> ArctangentTerms = [] {
    std::array<double, 13> terms{};
    for (int i = 0; i < 13; ++i) terms[static_cast<std::size_t>(i)] = (i % 2 == 0 ? 1.0 : -1.0) / (2 * i + 1);
    return terms;
}();

// Of t in [0, 1]: two halvings of the angle, tan(a/2) = t / (1 + sqrt(1 + t^2)),
// bring t under tan(pi/16), where the series is short.
double ArctangentOfUnit(double t) {
    for (int i = 0; i < 2; ++i) t = t / (1.0 + std::sqrt(1.0 + t * t));
    return 4.0 * t * Series(ArctangentTerms, t * t);
}

double Arctangent2(double y, double x) {
    if (std::isnan(x) || std::isnan(y)) return QuietNaN;
    const double ay = std::abs(y);
    const double ax = std::abs(x);
    double angle = 0.0;  // of (|x|, |y|), in [0, pi/2]
    if (std::isinf(ay) && std::isinf(ax)) {
        angle = QuarterPi;
    } else if (ay <= ax) {
        angle = ay == 0.0 ? 0.0 : ArctangentOfUnit(ay / ax);
    } else {
        angle = HalfPi - (ax == 0.0 ? 0.0 : ArctangentOfUnit(ax / ay));
    }
    // The left half plane, -0 included, turns the other way round.
    if (std::signbit(x)) angle = 2.0 * HalfPi - angle;
    return std::copysign(angle, y);
}

// e^u = 1 + u + u^2/2! + ..., for |u| <= ln(2)/2.
constexpr std::array<double, 17> ExponentialTerms = [] {
    std::array<double, 17> terms{};
    double factorial = 1.0;
    for (int n = 0; n < 17; ++n) {
        if (n > 1) factorial *= n;
        terms[static_cast<std::size_t>(n)] = 1.0 / factorial;
    }
    return terms;
}();

double PowerOfTwo(double exponent) {
    if (std::isnan(exponent)) return exponent;
    if (exponent > 1100.0) return Infinity;
    if (exponent < -1100.0) return 0.0;
    const double whole = std::floor(exponent + 0.5);
    const double rest = exponent - whole;  // exact, within [-1/2, 1/2]
    return std::ldexp(Series(ExponentialTerms, rest * Ln2), static_cast<int>(whole));
}

// ln m = 2 artanh s = 2 (s + s^3/3 + s^5/5 + ...), s = (m - 1) / (m + 1), |s| <= 0.172.
constexpr std::array<double, 12> AreaTangentTerms = [] {
    std::array<double, 12> terms{};
    for (int i = 0; i < 12; ++i) terms[static_cast<std::size_t>(i)] = 1.0 / (2 * i + 1);
    return terms;
}();

double LogarithmOfTwo(double value) {
    if (std::isnan(value) || value < 0.0) return QuietNaN;
    if (value == 0.0) return -Infinity;
    if (std::isinf(value)) return Infinity;
    int exponent = 0;
    double m = std::frexp(value, &exponent);  // in [1/2, 1)
    if (m < RootHalf) {
        m *= 2.0;
        --exponent;
    }
    const double s = (m - 1.0) / (m + 1.0);
    return exponent + 2.0 * s * Series(AreaTangentTerms, s * s) * Log2OfE;
}

bool IsOddWhole(double value) { return std::abs(std::fmod(value, 2.0)) == 1.0; }

double Power(double base, double exponent) {
    if (exponent == 0.0 || base == 1.0) return 1.0;
    if (std::isnan(base) || std::isnan(exponent)) return QuietNaN;
    const bool odd = IsOddWhole(exponent);
    if (std::isinf(exponent)) {
        const double size = std::abs(base);
        if (size == 1.0) return 1.0;
        return (size > 1.0) == (exponent > 0.0) ? Infinity : 0.0;
    }
    if (base == 0.0 || std::isinf(base)) {
        // Zero and infinity keep their sign under odd whole exponents.
        const double size = (base == 0.0) == (exponent < 0.0) ? Infinity : 0.0;
        return odd && std::signbit(base) ? -size : size;
    }
    if (base < 0.0) {
        if (std::floor(exponent) != exponent) return QuietNaN;
        const double size = PowerOfTwo(exponent * LogarithmOfTwo(-base));
        return odd ? -size : size;
    }
    return PowerOfTwo(exponent * LogarithmOfTwo(base));
}

// Beyond the float's range is its infinity, as the float functions give:
// from the largest float and half its last step on, rounding goes there.
float ToFloat(double value) {
    constexpr float Huge = std::numeric_limits<float>::infinity();
    if (std::abs(value) >= 0x1.ffffffp127) return value < 0.0 ? -Huge : Huge;
    return static_cast<float>(value);
}

}  // namespace

double Sin(double radians) { return SinOrCos(radians, 0); }
double Cos(double radians) { return SinOrCos(radians, 1); }
float Sin(float radians) { return static_cast<float>(Sin(static_cast<double>(radians))); }
float Cos(float radians) { return static_cast<float>(Cos(static_cast<double>(radians))); }

SineAndCosine SinCos(float radians) {
    const double r = radians;
    if (!std::isfinite(r)) return {static_cast<float>(QuietNaN), static_cast<float>(QuietNaN)};
    const Folded f = Fold(r);
    const double sine = SinOfFolded(f.angle);
    const double cosine = CosOfFolded(f.angle);
    switch (f.quarters & 3) {
        case 0:
            return {static_cast<float>(sine), static_cast<float>(cosine)};
        case 1:
            return {static_cast<float>(cosine), static_cast<float>(-sine)};
        case 2:
            return {static_cast<float>(-sine), static_cast<float>(-cosine)};
        default:
            return {static_cast<float>(-cosine), static_cast<float>(sine)};
    }
}

float Tan(float radians) {
    const double r = radians;
    return ToFloat(Sin(r) / Cos(r));
}

float Asin(float value) {
    const double v = value;
    if (std::abs(v) > 1.0) return std::numeric_limits<float>::quiet_NaN();
    return static_cast<float>(Arctangent2(v, std::sqrt((1.0 - v) * (1.0 + v))));
}

float Atan2(float y, float x) { return static_cast<float>(Arctangent2(y, x)); }
float Exp2(float exponent) { return ToFloat(PowerOfTwo(exponent)); }
float Log2(float value) { return static_cast<float>(LogarithmOfTwo(value)); }
float Pow(float base, float exponent) { return ToFloat(Power(base, exponent)); }

}  // namespace Platform::Math
