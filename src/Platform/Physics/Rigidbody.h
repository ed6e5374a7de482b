#pragma once
// A body for the colliders of its object. Dynamic (the default): gravity and
// velocity move it and the world writes its pose back to the transform after
// every step. Kinematic: game code moves it through its transform, it pushes
// dynamic bodies and enters triggers. With collisions off it takes part in no
// contact and enters no trigger; queries still find its colliders.
//
// The angular speed is capped at MaxAngularVelocity (7 rad/s unless
// authored), so a fast spin given for the look cannot fling it on contact.
//
// A dynamic body is moved by the first collider of its object; further
// colliders on the object follow the object like a kinematic body's.

#include "Platform/Core/Component.h"
#include "Platform/Math/Math.h"

namespace Platform {

class Rigidbody : public Component {
public:
    static constexpr const char* TypeName = "Rigidbody";
    static constexpr float DefaultMaxAngularVelocity = 7.0f;

    Rigidbody() = default;
    Rigidbody(const Rigidbody& other);
    Rigidbody& operator=(const Rigidbody&) = delete;

    void Read(Authored& a) override;

    bool IsKinematic() const { return m_IsKinematic; }
    void SetIsKinematic(bool isKinematic);
    bool DetectCollisions() const { return m_DetectCollisions; }
    void SetDetectCollisions(bool detect);
    bool UseGravity() const { return m_UseGravity; }
    void SetUseGravity(bool useGravity);
    float Mass() const { return m_Mass; }
    void SetMass(float mass);

    // Units per second; for a dynamic body, as of the last step.
    Vec3 Velocity() const { return m_Velocity; }
    void SetVelocity(Vec3 velocity);
    // Radians per second about each world axis, capped at MaxAngularVelocity.
    Vec3 AngularVelocity() const { return m_AngularVelocity; }
    void SetAngularVelocity(Vec3 angularVelocity);
    float MaxAngularVelocity() const { return m_MaxAngularVelocity; }
    void SetMaxAngularVelocity(float maxAngularVelocity);

    // Engine side ------------------------------------------------------------
    bool InWorld() const { return m_InWorld; }
    // The world's record of the collider that moves this body (-1: none).
    int DriverHandle() const { return m_Driver; }
    void SetDriverHandle(int handle) { m_Driver = handle; }
    // Velocities as the world's step left them.
    void TakeStepVelocities(Vec3 velocity, Vec3 angularVelocity);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Changed();
    void CapAngularVelocity();

    bool m_IsKinematic = false;
    bool m_DetectCollisions = true;
    bool m_UseGravity = true;
    float m_Mass = 1.0f;
    Vec3 m_Velocity{0.0f};
    Vec3 m_AngularVelocity{0.0f};
    float m_MaxAngularVelocity = DefaultMaxAngularVelocity;
    bool m_InWorld = false;
    int m_Driver = -1;
};

}  // namespace Platform
