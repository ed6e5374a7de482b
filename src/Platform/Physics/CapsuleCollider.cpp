/*
 * Holds a capsule's radius, height and axis and hands them out, unscaled, as a ColliderShape. Each
 * setter stores its value as given and then calls ShapeChanged, which runs CheckShape on the
 * members before the physics world is refreshed.
 */
#include "Platform/Physics/CapsuleCollider.h"

#include "Platform/Content/Authored.h"
#include "Platform/Physics/BadValueReport.h"

namespace Platform {

void CapsuleCollider::Read(Authored& a) {
    Collider::Read(a);
    a("Radius", m_Radius);
    a("Height", m_Height);
    a("Axis", m_Axis);
}

ColliderShape CapsuleCollider::Shape() const {
    ColliderShape shape;
    shape.kind = ColliderShapeKind::Capsule;
    shape.center = Center();
    shape.radius = m_Radius;
    shape.height = m_Height;
    shape.axis = m_Axis;
    return shape;
}

void CapsuleCollider::SetRadius(float radius) {
    m_Radius = radius;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    m_Height = height;
    ShapeChanged();
}

void CapsuleCollider::SetAxis(CapsuleAxis axis) {
    m_Axis = axis;
    ShapeChanged();
}

void CapsuleCollider::CheckShape() {
    m_Radius = UsableValue(*this, "Radius", m_Radius, 0.0f, 0.5f);
    m_Height = UsableValue(*this, "Height", m_Height, 0.0f, 2.0f);
    // An enum read from content can hold a number outside 0 to 2. An axis of 3 is reported and
    // becomes Y, because PlaceShape uses the axis as a vector index.
    const int axis = static_cast<int>(m_Axis);
    if (axis >= 0 && axis <= 2) return;
    ReportBadValue(*this, "Axis", std::to_string(axis), "1 (y)");
    m_Axis = CapsuleAxis::Y;
}

}  // namespace Platform
