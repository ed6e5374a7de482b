/*
 * Switches the ball between carried and free through two Rigidbody settings, kinematic and
 * collision detection. DisablePhysics changes both at once; EnablePhysics frees the body
 * immediately and leaves collisions to a delayed call. Hit effects go through Effect.
 */
#include "Gameplay/Ball.h"

#include "Gameplay/Effect.h"
#include "Platform/Content/Authored.h"
#include "Platform/Core/Engine.h"
#include "Platform/Physics/Rigidbody.h"

namespace Dunro::Brindle::Gameplay {

void Ball::RegisterMethods(Platform::MethodTable<Ball>& methods) {
    // Invoke in EnablePhysics asks for the method by this string, so the two must match.
    methods.Add("EnableCollision", &Ball::EnableCollision);
}

void Ball::Read(Platform::Authored& a) { a("m_HitParticle", m_HitParticle); }

void Ball::DisablePhysics() {
    Platform::Rigidbody* body = Body();
    if (!body) return;
    body->SetIsKinematic(true);
    body->SetDetectCollisions(false);
}

void Ball::EnablePhysics() {
    Platform::Transform& ball = GetTransform();
    ball.SetParent(nullptr, true);
    // Set after the detach, so it is the world scale and not one relative to the runner.
    ball.SetLocalScale(Platform::Vec3{1.0f});
    if (Platform::Rigidbody* body = Body()) body->SetIsKinematic(false);
    Invoke("EnableCollision", CollisionDelay);
}

void Ball::EnableCollision() {
    if (Platform::Rigidbody* body = Body()) body->SetDetectCollisions(true);
}

void Ball::OnStart() { Effect::Warm(*this, m_HitParticle); }

void Ball::CreateHitParticle() { Effect::Spawn(*this, m_HitParticle, "m_HitParticle", GetTransform().Position()); }

Platform::Rigidbody* Ball::Body() const {
    auto* body = GetComponent<Platform::Rigidbody>();
    if (!body)
        GetEngine().GetLog().ErrorOnce("Gameplay",
                                       "Ball on \"" + Object().Name() + "\" has no Rigidbody; it cannot fly");
    return body;
}

}  // namespace Dunro::Brindle::Gameplay
