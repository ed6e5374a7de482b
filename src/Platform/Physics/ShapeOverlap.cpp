#include "Platform/Physics/ShapeOverlap.h"

#include <algorithm>
#include <cmath>

#include "Platform/Core/Transform.h"

namespace Platform {

namespace {

float LargestOf(float a, float b) { return std::max(std::abs(a), std::abs(b)); }

Vec3 AxisVector(int axis) {
    Vec3 v{0.0f};
    v[axis] = 1.0f;
    return v;
}

Vec3 ClosestOnSegment(Vec3 point, Vec3 a, Vec3 b) {
    const Vec3 ab = b - a;
    const float length2 = glm::dot(ab, ab);
    if (length2 <= 0.0f) return a;
    const float t = std::clamp(glm::dot(point - a, ab) / length2, 0.0f, 1.0f);
    return a + ab * t;
}

float Distance2(Vec3 a, Vec3 b) {
    const Vec3 d = a - b;
    return glm::dot(d, d);
}

}  // namespace

ColliderPose WorldPoseOf(const Transform& transform) {
    // Parent position + parent rotation * (parent scale * local position), as
    // Transform::Position does with matrices, without building them.
    ColliderPose pose{transform.LocalPosition(), transform.LocalRotation(), transform.LocalScale()};
    for (const Transform* parent = transform.Parent(); parent != nullptr; parent = parent->Parent()) {
        pose.position = parent->LocalPosition() + parent->LocalRotation() * (parent->LocalScale() * pose.position);
        pose.rotation = parent->LocalRotation() * pose.rotation;
        pose.scale = parent->LocalScale() * pose.scale;
    }
    return pose;
}

WorldShape PlaceShape(const ColliderShape& shape, const ColliderPose& pose) {
    WorldShape placed;
    placed.kind = shape.kind;
    placed.center = pose.position + pose.rotation * (pose.scale * shape.center);
    placed.rotation = pose.rotation;
    const Vec3 scale = glm::abs(pose.scale);
    switch (shape.kind) {
        case ColliderShapeKind::Box:
            placed.halfExtents = 0.5f * shape.size * scale;
            break;
        case ColliderShapeKind::Sphere:
            placed.radius = shape.radius * std::max({scale.x, scale.y, scale.z});
            break;
        case ColliderShapeKind::Capsule: {
            const int axis = static_cast<int>(shape.axis);
            placed.axis = axis;
            placed.radius = shape.radius * LargestOf(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
            placed.halfSegment = std::max(0.5f * shape.height * scale[axis] - placed.radius, 0.0f);
            break;
        }
    }
    return placed;
}

void BoundsOf(const WorldShape& shape, Vec3& low, Vec3& high) {
    Vec3 reach{shape.radius};
    if (shape.kind == ColliderShapeKind::Box) {
        const glm::mat3 turn = glm::mat3_cast(shape.rotation);
        reach = glm::abs(turn[0]) * shape.halfExtents.x + glm::abs(turn[1]) * shape.halfExtents.y +
                glm::abs(turn[2]) * shape.halfExtents.z;
    } else if (shape.kind == ColliderShapeKind::Capsule) {
        reach += glm::abs(shape.rotation * (AxisVector(shape.axis) * shape.halfSegment));
    }
    low = shape.center - reach;
    high = shape.center + reach;
}

bool SphereMeets(Vec3 center, float radius, const WorldShape& shape) {
    switch (shape.kind) {
        case ColliderShapeKind::Sphere: {
            const float reach = radius + shape.radius;
            return Distance2(center, shape.center) <= reach * reach;
        }
        case ColliderShapeKind::Capsule: {
            const Vec3 half = shape.rotation * (AxisVector(shape.axis) * shape.halfSegment);
            const Vec3 closest = ClosestOnSegment(center, shape.center - half, shape.center + half);
            const float reach = radius + shape.radius;
            return Distance2(center, closest) <= reach * reach;
        }
        case ColliderShapeKind::Box: {
            const Vec3 local = glm::inverse(shape.rotation) * (center - shape.center);
            const Vec3 closest = glm::clamp(local, -shape.halfExtents, shape.halfExtents);
            return Distance2(local, closest) <= radius * radius;
        }
    }
    return false;
}

}  // namespace Platform
