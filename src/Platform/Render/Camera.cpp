#include "Platform/Render/Camera.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "Platform/Content/Authored.h"
#include "Platform/Core/Engine.h"
#include "Platform/Math/Functions.h"

namespace Platform {

namespace {

// The narrowest and widest lens and the thinnest depth range that still give
// a projection without infinities.
constexpr float NarrowestView = 0.01f;
constexpr float WidestView = 179.0f;
constexpr float ShortestNear = 1e-4f;
constexpr float ThinnestDepth = 1e-3f;
// Below this the point lies on the camera's own plane and has no pixel.
constexpr float SmallestDepth = 1e-6f;

}  // namespace

void Camera::Read(Authored& a) {
    a("fieldOfView", m_FieldOfView);
    a("nearClipPlane", m_NearClipPlane);
    a("farClipPlane", m_FarClipPlane);
}

Vec2 Camera::ScreenSize() const {
    const Input& input = GetEngine().GetInput();
    return Vec2{static_cast<float>(std::max(input.ScreenWidth(), 1)),
                static_cast<float>(std::max(input.ScreenHeight(), 1))};
}

float Camera::Aspect() const {
    const Input& input = GetEngine().GetInput();
    if (input.ScreenWidth() <= 0 || input.ScreenHeight() <= 0) return 1.0f;
    return static_cast<float>(input.ScreenWidth()) / static_cast<float>(input.ScreenHeight());
}

Mat4 Camera::ViewMatrix() const {
    const Transform& t = GetTransform();
    const Mat4 cameraToWorld = glm::translate(Mat4{1.0f}, t.Position()) * glm::mat4_cast(t.Rotation());
    // Our cameras look along +z; GL's eye space looks along -z.
    return glm::scale(Mat4{1.0f}, Vec3{1.0f, 1.0f, -1.0f}) * glm::inverse(cameraToWorld);
}

Mat4 Camera::ProjectionMatrix() const {
    const float nearPlane = std::max(m_NearClipPlane, ShortestNear);
    const float farPlane = std::max(m_FarClipPlane, nearPlane + ThinnestDepth);
    const Vec2 half = HalfExtentsAtUnitDepth() * nearPlane;
    return glm::frustum(-half.x, half.x, -half.y, half.y, nearPlane, farPlane);
}

// Both directions are worked out in the camera's own frame rather than
// through the inverse of the projection, which loses digits with a far plane
// thousands of times the near one.

Vec2 Camera::HalfExtentsAtUnitDepth() const {
    const float fieldOfView = std::clamp(m_FieldOfView, NarrowestView, WidestView);
    const float halfHeight = Math::Tan(0.5f * fieldOfView * Math::Deg2Rad);
    return Vec2{halfHeight * Aspect(), halfHeight};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    const Transform& t = GetTransform();
    const Vec3 local = glm::inverse(t.Rotation()) * (world - t.Position());
    float depth = local.z;
    if (std::abs(depth) < SmallestDepth) depth = depth < 0.0f ? -SmallestDepth : SmallestDepth;
    const Vec2 ndc = Vec2{local.x, local.y} / (depth * HalfExtentsAtUnitDepth());
    return Vec3{(ndc * 0.5f + 0.5f) * ScreenSize(), local.z};
}

Ray Camera::ScreenPointToRay(Vec3 screen) const {
    const Transform& t = GetTransform();
    const Vec2 ndc = Vec2{screen.x, screen.y} / ScreenSize() * 2.0f - 1.0f;
    // The point of the pixel at one unit in front of the lens, then on the near plane.
    const Vec3 atUnitDepth{ndc * HalfExtentsAtUnitDepth(), 1.0f};
    const float nearPlane = std::max(m_NearClipPlane, ShortestNear);
    const Quat rotation = t.Rotation();
    return Ray{t.Position() + rotation * (atUnitDepth * nearPlane), Math::Normalized(rotation * atUnitDepth)};
}

}  // namespace Platform
