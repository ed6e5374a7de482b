#include "Platform/Physics/ShapeOverlap.h"

#include <algorithm>
#include <array>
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

// Along a straight path from -> to, the offset from the shape's nearest place
// to the moving centre is u + t v on each stretch between the fractions where
// the nearest place changes kind (a box face, edge or corner; a capsule's cap
// or side), so the first touch is the first root of a quadratic.
class PathStretches {
public:
    // Fractions strictly inside the path where `start + t * step` crosses `edge`.
    void AddCrossing(float start, float step, float edge) {
        if (step == 0.0f) return;
        const float t = (edge - start) / step;
        if (t > 0.0f && t < 1.0f) m_Breaks[m_Count++] = t;
    }
    // The first fraction at which |u + t v| <= reach, the stretches taken in
    // path order; `offsetOn(t)` gives the stretch's u and v from a fraction
    // inside it.
    template <typename OffsetOn>
    bool FirstWithin(float reach, OffsetOn offsetOn, float& fraction) {
        std::sort(m_Breaks.begin() + 1, m_Breaks.begin() + m_Count);
        m_Breaks[m_Count] = 1.0f;
        for (int i = 0; i < m_Count; ++i) {
            const float t0 = m_Breaks[i];
            const float t1 = m_Breaks[i + 1];
            if (!(t1 > t0)) continue;
            Vec3 u{0.0f};
            Vec3 v{0.0f};
            offsetOn(0.5f * (t0 + t1), u, v);
            if (FirstWithinStretch(t0, t1, u, v, reach, fraction)) return true;
        }
        return false;
    }

private:
    static bool FirstWithinStretch(float t0, float t1, Vec3 u, Vec3 v, float reach, float& fraction) {
        const glm::dvec3 du{u};
        const glm::dvec3 dv{v};
        const double reach2 = static_cast<double>(reach) * reach;
        const glm::dvec3 atStart = du + static_cast<double>(t0) * dv;
        if (glm::dot(atStart, atStart) <= reach2) {
            fraction = t0;
            return true;
        }
        const double a = glm::dot(dv, dv);
        if (a <= 0.0) return false;
        const double halfB = glm::dot(du, dv);
        const double discriminant = halfB * halfB - a * (glm::dot(du, du) - reach2);
        if (discriminant < 0.0) return false;
        const double t = (-halfB - std::sqrt(discriminant)) / a;
        if (t < t0 || t > t1) return false;
        fraction = static_cast<float>(t);
        return true;
    }

    // 0, up to six crossings of a box's faces, and room for the closing 1.
    std::array<float, 8> m_Breaks{0.0f};
    int m_Count = 1;
};

bool FirstTouchOfBox(Vec3 from, Vec3 to, float radius, const WorldShape& box, float& fraction) {
    const Quat toBox = glm::inverse(box.rotation);
    const Vec3 start = toBox * (from - box.center);
    const Vec3 step = toBox * (to - from);
    const Vec3 half = box.halfExtents;
    PathStretches stretches;
    for (int axis = 0; axis < 3; ++axis) {
        stretches.AddCrossing(start[axis], step[axis], -half[axis]);
        stretches.AddCrossing(start[axis], step[axis], half[axis]);
    }
    // Outside a face the offset runs from that face; inside its slab, nothing.
    const auto offsetOn = [&](float t, Vec3& u, Vec3& v) {
        const Vec3 at = start + step * t;
        for (int axis = 0; axis < 3; ++axis) {
            if (at[axis] > half[axis]) {
                u[axis] = start[axis] - half[axis];
                v[axis] = step[axis];
            } else if (at[axis] < -half[axis]) {
                u[axis] = start[axis] + half[axis];
                v[axis] = step[axis];
            }
        }
    };
    return stretches.FirstWithin(radius, offsetOn, fraction);
}

bool FirstTouchOfCapsule(Vec3 from, Vec3 to, float radius, const WorldShape& capsule, float& fraction) {
    const Vec3 half = capsule.rotation * (AxisVector(capsule.axis) * capsule.halfSegment);
    const Vec3 low = capsule.center - half;
    const Vec3 spine = 2.0f * half;
    const float length2 = glm::dot(spine, spine);
    const Vec3 start = from - low;
    const Vec3 step = to - from;
    // Where along the spine the centre lies across from: 0 at the low cap, 1 at the high one.
    const float spineStart = length2 > 0.0f ? glm::dot(start, spine) / length2 : 0.0f;
    const float spineStep = length2 > 0.0f ? glm::dot(step, spine) / length2 : 0.0f;
    PathStretches stretches;
    stretches.AddCrossing(spineStart, spineStep, 0.0f);
    stretches.AddCrossing(spineStart, spineStep, 1.0f);
    // Off either end the offset runs from that cap's centre; beside the spine
    // it loses its part along the spine.
    const auto offsetOn = [&](float t, Vec3& u, Vec3& v) {
        const float along = spineStart + spineStep * t;
        v = step;
        if (along <= 0.0f) {
            u = start;
        } else if (along >= 1.0f) {
            u = start - spine;
        } else {
            u = start - spine * spineStart;
            v = step - spine * spineStep;
        }
    };
    return stretches.FirstWithin(radius + capsule.radius, offsetOn, fraction);
}

bool FirstTouchOfSphere(Vec3 from, Vec3 to, float radius, const WorldShape& sphere, float& fraction) {
    PathStretches stretches;
    const auto offsetOn = [&](float, Vec3& u, Vec3& v) {
        u = from - sphere.center;
        v = to - from;
    };
    return stretches.FirstWithin(radius + sphere.radius, offsetOn, fraction);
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

bool SweptSphereMeets(Vec3 from, Vec3 to, float radius, const WorldShape& shape, float& fraction) {
    // The ends first, so that the path finds whatever a sphere standing at
    // either end would, rounding and all.
    if (SphereMeets(from, radius, shape)) {
        fraction = 0.0f;
        return true;
    }
    bool met = false;
    switch (shape.kind) {
        case ColliderShapeKind::Sphere:
            met = FirstTouchOfSphere(from, to, radius, shape, fraction);
            break;
        case ColliderShapeKind::Capsule:
            met = FirstTouchOfCapsule(from, to, radius, shape, fraction);
            break;
        case ColliderShapeKind::Box:
            met = FirstTouchOfBox(from, to, radius, shape, fraction);
            break;
    }
    if (met) return true;
    if (!SphereMeets(to, radius, shape)) return false;
    fraction = 1.0f;
    return true;
}

}  // namespace Platform
