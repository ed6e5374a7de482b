#include "Platform/Physics/Collider.h"

#include "Platform/Content/Authored.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Scene.h"
#include "Platform/Physics/BadValueReport.h"
#include "Platform/Physics/PhysicsWorld.h"
#include "Platform/Physics/Rigidbody.h"

namespace Platform {

void Collider::Read(Authored& a) {
    a("Center", m_Center);
    a("IsTrigger", m_IsTrigger);
}

void Collider::SetCenter(Vec3 center) {
    m_Center = center;
    ShapeChanged();
}

void Collider::SetIsTrigger(bool isTrigger) {
    m_IsTrigger = isTrigger;
    if (InWorld()) Object().GetScene().Physics().RefreshCollider(*this);
}

Rigidbody* Collider::AttachedRigidbody() const { return GetComponent<Rigidbody>(); }

void Collider::OnCreate() {
    for (int i = 0; i < 3; ++i) m_Center[i] = UsableValue(*this, "Center", m_Center[i], -1e30f, 0.0f);
    CheckShape();
}

void Collider::OnEnable() { Object().GetScene().Physics().Enter(*this); }

void Collider::OnDisable() { Object().GetScene().Physics().Leave(*this); }

void Collider::OnDestroy() { Object().GetScene().Physics().Release(*this); }

void Collider::ShapeChanged() {
    CheckShape();
    if (InWorld()) Object().GetScene().Physics().RefreshCollider(*this);
}

}  // namespace Platform
