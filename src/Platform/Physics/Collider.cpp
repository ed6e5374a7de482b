/*
 * Ties a collider's life to the scene's physics backend: enabling enters the world, disabling
 * leaves it and destruction releases the record. In between, the setters change the members and
 * refresh the backend only while the collider is in the world.
 */
#include "Platform/Physics/Collider.h"

#include "Platform/Content/Authored.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Scene.h"
#include "Platform/Physics/BadValueReport.h"
#include "Platform/Physics/BulletWorld.h"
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
    if (InWorld()) Object().GetScene().Physics().Backend().RefreshCollider(*this);
}

Rigidbody* Collider::AttachedRigidbody() const { return GetComponent<Rigidbody>(); }

void Collider::OnCreate() {
    m_Center = UsableVector(*this, "Center", m_Center, -AnyNumber, 0.0f);
    CheckShape();
}

void Collider::OnEnable() { Object().GetScene().Physics().Backend().Enter(*this); }

void Collider::OnDisable() {
    if (InWorld()) Object().GetScene().Physics().Backend().Leave(*this);
}

// Tests the handle and not InWorld, since a collider that is already out of the world can still
// have a record to release.
void Collider::OnDestroy() {
    if (m_Handle >= 0) Object().GetScene().Physics().Backend().Release(*this);
}

// The check must come first, so that the refresh works from the corrected shape.
void Collider::ShapeChanged() {
    CheckShape();
    if (InWorld()) Object().GetScene().Physics().Backend().RefreshCollider(*this);
}

}  // namespace Platform
