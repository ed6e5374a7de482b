#include "Platform/Math/Math.h"

#include <algorithm>
#include <cmath>

namespace Platform::Math {

float Clamp(float value, float low, float high) { return std::min(std::max(value, low), high); }

float Clamp01(float t) { return Clamp(t, 0.0f, 1.0f); }

int Clamp(int value, int low, int high) { return std::min(std::max(value, low), high); }

float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }

Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * Clamp01(t); }

Vec3 Normalized(Vec3 v) {
    const float length = glm::length(v);
    if (!(length >= NormalizeEpsilon)) return Vec3{0.0f};
    return v / length;
}

Vec3 ClampLength(Vec3 v, float maxLength) {
    const float length = glm::length(v);
    if (length <= maxLength || length <= 0.0f) return v;
    return v * (maxLength / length);
}

float Distance(Vec3 a, Vec3 b) { return glm::length(a - b); }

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
    return glm::angleAxis(degrees * Deg2Rad, a);
}

Quat EulerDegrees(Vec3 degrees) {
    return AngleAxisDegrees(degrees.y, Up) * AngleAxisDegrees(degrees.x, Right) * AngleAxisDegrees(degrees.z, Forward);
}

Vec3 ToEulerDegrees(Quat q) {
    // Inverse of EulerDegrees (y, then x, then z applied to the vector last-first).
    const glm::mat3 m = glm::mat3_cast(q);
    const float sx = Clamp(-m[2][1], -1.0f, 1.0f);
    const float x = std::asin(sx);
    float y = 0.0f;
    float z = 0.0f;
    if (std::abs(sx) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        y = std::atan2(-m[0][2], m[0][0]);
    }
    return Vec3{x, y, z} * Rad2Deg;
}

}  // namespace Platform::Math
