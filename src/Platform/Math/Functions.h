#pragma once
// The sines, arctangents, powers and logarithms the game takes, computed by
// the game itself from + - * / and square roots alone. The C libraries of the
// desktop and of the page round some of these differently in the last bit,
// and a few seconds of steering carry that bit into where the runner ends;
// these give the same bits on every build, so a seed and a timeline replay
// to the same end everywhere.
//
// Each float function works in double and rounds once at the end, so it is
// within an ulp of the exact value (nearly always the nearest float). The C
// library's answers for zeros, infinities and NaN are kept. Angles beyond a
// million radians are first folded by a whole number of turns of the double
// nearest 2 pi: still the same bits everywhere and within [-1, 1], but the
// turns carry that constant's error (1e-9 per 1e7 radians).

namespace Platform::Math {

double Sin(double radians);
double Cos(double radians);
float Sin(float radians);
float Cos(float radians);
// Both of one angle, folded once: the same bits as Sin and Cos.
struct SineAndCosine {
    float sine;
    float cosine;
};
SineAndCosine SinCos(float radians);
float Tan(float radians);
// In [-pi/2, pi/2]; NaN outside [-1, 1].
float Asin(float value);
// The angle of (x, y) from the x axis, in [-pi, pi], signed as y (also -0).
float Atan2(float y, float x);
float Exp2(float exponent);
float Log2(float value);
float Pow(float base, float exponent);

}  // namespace Platform::Math
