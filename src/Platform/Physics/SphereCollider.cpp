/*
 * Hands a sphere's centre and radius to the physics as a ColliderShape, with the radius exactly as
 * it is held, the object's scale not applied.
 */
#include "Platform/Physics/SphereCollider.h"

#include "Platform/Content/Authored.h"
#include "Platform/Physics/BadValueReport.h"

namespace Platform {

void SphereCollider::Read(Authored& a) {
    Collider::Read(a);
    a("Radius", m_Radius);
}

ColliderShape SphereCollider::Shape() const {
    ColliderShape shape;
    shape.kind = ColliderShapeKind::Sphere;
    shape.center = Center();
    shape.radius = m_Radius;
    return shape;
}

void SphereCollider::SetRadius(float radius) {
    m_Radius = radius;
    // Comes after the store, so a shape read from here on has the new radius.
    ShapeChanged();
}

void SphereCollider::CheckShape() { m_Radius = UsableValue(*this, "Radius", m_Radius, 0.0f, 0.5f); }

}  // namespace Platform
