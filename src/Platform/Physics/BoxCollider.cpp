/*
 * Hands a box's full size, read from authored data or set by code, to physics.
 */
#include "Platform/Physics/BoxCollider.h"

#include "Platform/Content/Authored.h"
#include "Platform/Physics/BadValueReport.h"

namespace Platform {

void BoxCollider::Read(Authored& a) {
    Collider::Read(a);
    a("Size", m_Size);
}

ColliderShape BoxCollider::Shape() const {
    ColliderShape shape;
    shape.kind = ColliderShapeKind::Box;
    shape.center = Center();
    shape.size = m_Size;
    return shape;
}

void BoxCollider::SetSize(Vec3 size) {
    m_Size = size;
    ShapeChanged();
}

// A negative or non-finite coordinate becomes 1 and zero passes: (-2, 0, 3) turns into (1, 0, 3).
void BoxCollider::CheckShape() { m_Size = UsableVector(*this, "Size", m_Size, 0.0f, 1.0f); }

}  // namespace Platform
