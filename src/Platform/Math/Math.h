#pragma once
// The engine's numbers: glm types under our own names, and the interpolation
// and rotation rules every game component relies on. Nothing here may produce
// NaN: a zero direction looks nowhere (identity), a tiny vector normalises to
// zero, and every interpolation parameter is clamped to [0, 1].

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Platform {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;
    bool operator==(const Color&) const = default;
};

namespace Math {

inline constexpr float Pi = 3.14159265358979323846f;
inline constexpr float Deg2Rad = Pi / 180.0f;
inline constexpr float Rad2Deg = 180.0f / Pi;
// Below this length a vector has no usable direction.
inline constexpr float NormalizeEpsilon = 1e-5f;

inline constexpr Vec3 Up{0.0f, 1.0f, 0.0f};
inline constexpr Vec3 Forward{0.0f, 0.0f, 1.0f};
inline constexpr Vec3 Right{1.0f, 0.0f, 0.0f};

float Clamp(float value, float low, float high);
float Clamp01(float t);
int Clamp(int value, int low, int high);
// Finite for finite ends, even ends near the float's limits.
float Lerp(float a, float b, float t);
Vec3 Lerp(Vec3 a, Vec3 b, float t);

// Unit vector of v, or the zero vector when v is shorter than NormalizeEpsilon.
Vec3 Normalized(Vec3 v);
// v scaled down to maxLength when longer, direction kept, however large v is:
// an infinite v points along its infinite components; a v holding NaN gives
// the zero vector.
Vec3 ClampLength(Vec3 v, float maxLength);
// Inline: out of line, each call sends both points through the stack and back.
inline float Distance(Vec3 a, Vec3 b) { return glm::length(a - b); }

// Rotation whose forward (+z) axis is `forward` and whose up axis is as close
// to `up` as possible. A zero forward gives the identity.
Quat LookRotation(Vec3 forward, Vec3 up = Up);
// Normalised linear interpolation along the shorter way, t clamped to [0, 1].
Quat Nlerp(Quat from, Quat to, float t);
// Authored rotations are Euler angles in degrees, applied z, then x, then y.
Quat EulerDegrees(Vec3 degrees);
// The same rotation from its three turns, each AngleAxisDegrees of its angle
// about Up, Right and Forward: a caller that keeps the turns of unchanged
// angles makes the very same rotation.
Quat EulerDegrees(Quat turnY, Quat turnX, Quat turnZ);
Vec3 ToEulerDegrees(Quat q);
Quat AngleAxisDegrees(float degrees, Vec3 axis);

}  // namespace Math
}  // namespace Platform
