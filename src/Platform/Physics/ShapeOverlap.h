#pragma once
// Private to Physics/: a collider's shape placed in the world, and whether a
// query sphere meets it, standing or moved along a path. These are the
// closed-form tests (closest point on a box, a segment or a point); the
// library's own pair tests and casts go through its contact machinery,
// which is far slower for a yes or no and answers a cast only to within a
// tolerance.

#include "Platform/Math/Math.h"
#include "Platform/Physics/Collider.h"

namespace Platform {

class Transform;

struct ColliderPose {
    Vec3 position{0.0f};
    Quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    Vec3 scale{1.0f};
};

struct WorldShape {
    ColliderShapeKind kind = ColliderShapeKind::Sphere;
    Vec3 center{0.0f};
    Quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    Vec3 halfExtents{0.0f};    // box
    float radius = 0.0f;       // sphere, capsule
    float halfSegment = 0.0f;  // capsule: centre to the centre of a cap
    int axis = 1;              // capsule: 0, 1 or 2 in the object's frame

    bool SameSize(const WorldShape& o) const {
        return kind == o.kind && halfExtents == o.halfExtents && radius == o.radius && halfSegment == o.halfSegment &&
               axis == o.axis;
    }
};

// The world pose of a transform from its local values up the parent chain.
ColliderPose WorldPoseOf(const Transform& transform);
WorldShape PlaceShape(const ColliderShape& shape, const ColliderPose& pose);
bool SphereMeets(Vec3 center, float radius, const WorldShape& shape);
// Whether a sphere moved from `from` to `to` meets the shape anywhere on the
// way; `fraction` is where it first does, 0 at `from` and 1 at `to`. A sphere
// that meets it where it stands at either end meets it, as SphereMeets says.
bool SweptSphereMeets(Vec3 from, Vec3 to, float radius, const WorldShape& shape, float& fraction);
// The smallest box along the world axes around the shape.
void BoundsOf(const WorldShape& shape, Vec3& low, Vec3& high);

}  // namespace Platform
