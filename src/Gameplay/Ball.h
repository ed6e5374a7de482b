#pragma once
// The ball the runner carries and shoots. While carried it rides on the
// runner's ball point as a kinematic body that touches nothing; at the shot
// it is let go at the top of the scene, falls under gravity with the
// velocity the runner gives it, and 0.1 seconds later starts to touch things,
// so it first clears the runner. After that it stays where physics leaves it.
// The object carries a Rigidbody, a collider and the tag "Ball", by which the
// goal and the hit targets know it. (The shop item of the same name is
// Data::Ball.)

#include "Platform/Core/Component.h"

namespace Platform {
class GameObject;
class Rigidbody;
}  // namespace Platform

namespace Dunro::Brindle::Gameplay {

class Ball : public Platform::Component {
public:
    static constexpr const char* TypeName = "Ball";
    // From the release to the first contact the ball may have.
    static constexpr float CollisionDelay = 0.1f;

    static void RegisterMethods(Platform::MethodTable<Ball>& methods);
    void Read(Platform::Authored& a) override;

    // Carried: moves only with its parent, touches nothing.
    void DisablePhysics();
    // Released: off the runner at its world place, scale 1, a free body;
    // "EnableCollision" follows after CollisionDelay.
    void EnablePhysics();
    void EnableCollision();
    // The effect where the ball hits the goal.
    void CreateHitParticle();

    // The body on the ball's object, or null after one line saying it is missing.
    Platform::Rigidbody* Body() const;

    Platform::GameObject* m_HitParticle = nullptr;

protected:
    void OnStart() override;
};

}  // namespace Dunro::Brindle::Gameplay
