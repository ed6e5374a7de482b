/*
 * Keeps a body's settings and velocities in its own members and tells the backend of changes only
 * while the body is in the world. Settings go out through RefreshBody and velocities through
 * PushVelocities; the results of a step come back through TakeStepVelocities. Read stores authored
 * numbers as they are, and OnCreate checks them afterwards.
 */
#include "Platform/Physics/Rigidbody.h"

#include "Platform/Content/Authored.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Scene.h"
#include "Platform/Physics/BadValueReport.h"
#include "Platform/Physics/BulletWorld.h"
#include "Platform/Physics/PhysicsWorld.h"

namespace Platform {

// Leaves m_InWorld and m_Driver at their defaults, so a copy does not pass for a body already in
// the world or share the original's driver record. A new authored member has to be added to this
// list by hand.
Rigidbody::Rigidbody(const Rigidbody& other)
    : Component(other),
      m_IsKinematic(other.m_IsKinematic),
      m_DetectCollisions(other.m_DetectCollisions),
      m_UseGravity(other.m_UseGravity),
      m_Mass(other.m_Mass),
      m_Velocity(other.m_Velocity),
      m_AngularVelocity(other.m_AngularVelocity),
      m_MaxAngularVelocity(other.m_MaxAngularVelocity) {}

void Rigidbody::Read(Authored& a) {
    a("IsKinematic", m_IsKinematic);
    a("DetectCollisions", m_DetectCollisions);
    a("UseGravity", m_UseGravity);
    a("Mass", m_Mass);
    a("Velocity", m_Velocity);
    a("AngularVelocity", m_AngularVelocity);
    a("MaxAngularVelocity", m_MaxAngularVelocity);
}

void Rigidbody::SetIsKinematic(bool isKinematic) {
    m_IsKinematic = isKinematic;
    Changed();
}

void Rigidbody::SetDetectCollisions(bool detect) {
    m_DetectCollisions = detect;
    Changed();
}

void Rigidbody::SetUseGravity(bool useGravity) {
    m_UseGravity = useGravity;
    Changed();
}

void Rigidbody::SetMass(float mass) {
    m_Mass = UsableValue(*this, "Mass", mass, 1e-6f, 1.0f);
    Changed();
}

void Rigidbody::SetVelocity(Vec3 velocity) {
    m_Velocity = UsableVector(*this, "Velocity", velocity, -AnyNumber, 0.0f);
    if (m_InWorld) Object().GetScene().Physics().Backend().PushVelocities(*this);
}

void Rigidbody::SetAngularVelocity(Vec3 angularVelocity) {
    m_AngularVelocity = UsableVector(*this, "AngularVelocity", angularVelocity, -AnyNumber, 0.0f);
    CapAngularVelocity();
    if (m_InWorld) Object().GetScene().Physics().Backend().PushVelocities(*this);
}

void Rigidbody::SetMaxAngularVelocity(float maxAngularVelocity) {
    m_MaxAngularVelocity =
        UsableValue(*this, "MaxAngularVelocity", maxAngularVelocity, 0.0f, DefaultMaxAngularVelocity);
    // A lower limit acts on the current spin at once: with a spin of 6, a limit of 5 brings it
    // down to 5. Raising the limit later does not bring the old spin back.
    CapAngularVelocity();
    if (m_InWorld) Object().GetScene().Physics().Backend().PushVelocities(*this);
}

// Nothing is pushed back from here, as the values come from the world itself. The spin is capped
// again because a step can leave it above the limit.
void Rigidbody::TakeStepVelocities(Vec3 velocity, Vec3 angularVelocity) {
    m_Velocity = velocity;
    m_AngularVelocity = angularVelocity;
    CapAngularVelocity();
}

void Rigidbody::CapAngularVelocity() {
    const float speed = glm::length(m_AngularVelocity);
    // Scaling the whole vector keeps the spin's axis: (6, 8, 0) has speed 10, so a limit of 7
    // gives (4.2, 5.6, 0). With a limit of zero or more, a zero spin never reaches the division.
    if (speed > m_MaxAngularVelocity) m_AngularVelocity *= m_MaxAngularVelocity / speed;
}

void Rigidbody::OnCreate() {
    // Authored numbers go through the same checks as code's.
    m_Mass = UsableValue(*this, "Mass", m_Mass, 1e-6f, 1.0f);
    m_MaxAngularVelocity =
        UsableValue(*this, "MaxAngularVelocity", m_MaxAngularVelocity, 0.0f, DefaultMaxAngularVelocity);
    m_Velocity = UsableVector(*this, "Velocity", m_Velocity, -AnyNumber, 0.0f);
    m_AngularVelocity = UsableVector(*this, "AngularVelocity", m_AngularVelocity, -AnyNumber, 0.0f);
    // Comes last because it needs both the checked limit and the checked spin.
    CapAngularVelocity();
}

void Rigidbody::OnEnable() {
    // Set before the call, so the body already counts as in the world while the backend attaches
    // it; OnDisable likewise clears it before detaching.
    m_InWorld = true;
    Object().GetScene().Physics().Backend().AttachBody(*this);
}

void Rigidbody::OnDisable() {
    m_InWorld = false;
    Object().GetScene().Physics().Backend().DetachBody(*this);
}

void Rigidbody::Changed() {
    if (m_InWorld) Object().GetScene().Physics().Backend().RefreshBody(*this);
}

}  // namespace Platform
