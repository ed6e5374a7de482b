#include "Platform/Math/Math.h"

#include <algorithm>
#include <cmath>

#include "Platform/Math/Functions.h"

namespace Platform::Math {

float Clamp(float value, float low, float high) { return std::min(std::max(value, low), high); }

float Clamp01(float t) { return Clamp(t, 0.0f, 1.0f); }

int Clamp(int value, int low, int high) { return std::min(std::max(value, low), high); }

// a + (b - a) t is exact at both ends, but b - a overflows for ends near the
// float's limits (and then t = 0 gives inf x 0, NaN); the weighted form cannot.
float Lerp(float a, float b, float t) {
    t = Clamp01(t);
    const float span = b - a;
    if (std::isinf(span) && std::isfinite(a) && std::isfinite(b)) return a * (1.0f - t) + b * t;
    return a + span * t;
}

Vec3 Lerp(Vec3 a, Vec3 b, float t) { return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t), Lerp(a.z, b.z, t)}; }

Vec3 Normalized(Vec3 v) {
    const float length = glm::length(v);
    if (!(length >= NormalizeEpsilon)) return Vec3{0.0f};
    return v / length;
}

// The length is taken of v over its largest component, so that neither a
// huge vector (whose squares overflow) nor an infinite one gives NaN.
Vec3 ClampLength(Vec3 v, float maxLength) {
    if (std::isnan(v.x) || std::isnan(v.y) || std::isnan(v.z)) return Vec3{0.0f};
    const float largest = std::max({std::abs(v.x), std::abs(v.y), std::abs(v.z)});
    if (largest == 0.0f) return v;
    // An infinite vector points along its infinite components.
    const Vec3 scaled = std::isinf(largest) ? Vec3{std::isinf(v.x) ? std::copysign(1.0f, v.x) : 0.0f,
                                                   std::isinf(v.y) ? std::copysign(1.0f, v.y) : 0.0f,
                                                   std::isinf(v.z) ? std::copysign(1.0f, v.z) : 0.0f}
                                            : v / largest;
    const float scaledLength = glm::length(scaled);  // from 1 to the root of 3
    if (!std::isinf(largest) && largest <= maxLength / scaledLength) return v;
    return scaled * (maxLength / scaledLength);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 f = Normalized(forward);
    if (f == Vec3{0.0f}) return Quat{1.0f, 0.0f, 0.0f, 0.0f};
    Vec3 right = Normalized(glm::cross(Normalized(up), f));
    if (right == Vec3{0.0f}) {
        // Looking straight along `up`: any right axis is as good; keep world x.
        right = Normalized(glm::cross(Vec3{0.0f, 0.0f, -1.0f} * f.y, f));
        if (right == Vec3{0.0f}) right = Right;
    }
    const Vec3 trueUp = glm::cross(f, right);
    glm::mat3 basis{right, trueUp, f};
    return glm::normalize(glm::quat_cast(basis));
}

Quat Nlerp(Quat from, Quat to, float t) {
    t = Clamp01(t);
    // The shorter way: q and -q are the same rotation.
    if (glm::dot(from, to) < 0.0f) to = -to;
    Quat blended{from.w + (to.w - from.w) * t, from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t,
                 from.z + (to.z - from.z) * t};
    const float length = glm::length(blended);
    if (!(length > 0.0f)) return to;
    return blended / length;
}

Quat AngleAxisDegrees(float degrees, Vec3 axis) {
    const Vec3 a = Normalized(axis);
    if (a == Vec3{0.0f}) return Quat{1.0f, 0.0f, 0.0f, 0.0f};
    const float half = 0.5f * degrees * Deg2Rad;
    // No turn is most of the three in EulerDegrees; the sine of a zero is that zero.
    if (half == 0.0f) return Quat{1.0f, a * half};
    const SineAndCosine turn = SinCos(half);
    return Quat{turn.cosine, a * turn.sine};
}

Quat EulerDegrees(Vec3 degrees) {
    return EulerDegrees(AngleAxisDegrees(degrees.y, Up), AngleAxisDegrees(degrees.x, Right),
                        AngleAxisDegrees(degrees.z, Forward));
}

Quat EulerDegrees(Quat turnY, Quat turnX, Quat turnZ) { return turnY * turnX * turnZ; }

Vec3 ToEulerDegrees(Quat q) {
    // Inverse of EulerDegrees (y, then x, then z applied to the vector last-first).
    const glm::mat3 m = glm::mat3_cast(q);
    const float sx = Clamp(-m[2][1], -1.0f, 1.0f);
    const float x = Asin(sx);
    float y = 0.0f;
    float z = 0.0f;
    if (std::abs(sx) < 0.9999f) {
        y = Atan2(m[2][0], m[2][2]);
        z = Atan2(m[0][1], m[1][1]);
    } else {
        y = Atan2(-m[0][2], m[0][0]);
    }
    return Vec3{x, y, z} * Rad2Deg;
}

}  // namespace Platform::Math
