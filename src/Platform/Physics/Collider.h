#pragma once
// A collider gives its object a shape in the scene's physics world: solid, or
// a trigger that reports bodies entering it. It follows its object's
// transform (centre and size scale with the object); a collider on an object
// with a Rigidbody belongs to that body. While its object is hidden it is out
// of the world: queries do not find it and nothing enters it.

#include "Platform/Core/Component.h"
#include "Platform/Math/Math.h"

namespace Platform {

class Rigidbody;

enum class ColliderShapeKind { Box, Sphere, Capsule };
// The axis a capsule's length runs along, in its object's own frame.
enum class CapsuleAxis { X = 0, Y = 1, Z = 2 };

// A collider's shape in its object's own frame, before the object's scale.
struct ColliderShape {
    ColliderShapeKind kind = ColliderShapeKind::Sphere;
    Vec3 center{0.0f};
    Vec3 size{1.0f};      // box: full size along each axis
    float radius = 0.5f;  // sphere and capsule
    float height = 2.0f;  // capsule: end to end, both caps included
    CapsuleAxis axis = CapsuleAxis::Y;
};

class Collider : public Component {
public:
    Collider() = default;
    // A copy has the authored values only; it enters a world of its own when shown.
    Collider(const Collider& other) : Component(other), m_Center(other.m_Center), m_IsTrigger(other.m_IsTrigger) {}
    Collider& operator=(const Collider&) = delete;

    void Read(Authored& a) override;

    Vec3 Center() const { return m_Center; }
    void SetCenter(Vec3 center);
    bool IsTrigger() const { return m_IsTrigger; }
    void SetIsTrigger(bool isTrigger);
    // The Rigidbody on this object, or null.
    Rigidbody* AttachedRigidbody() const;
    // Whether the collider is in its scene's physics world now.
    bool InWorld() const { return m_Handle >= 0 && m_InWorld; }

    virtual ColliderShape Shape() const = 0;

    // Engine side: the world's record of this collider (-1: none yet).
    int Handle() const { return m_Handle; }
    void SetHandle(int handle, bool inWorld) {
        m_Handle = handle;
        m_InWorld = inWorld;
    }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    // The shape's numbers changed: the world takes the new shape.
    void ShapeChanged();
    // Bad authored numbers of the shape become safe ones, with one log line.
    virtual void CheckShape() {}

private:
    Vec3 m_Center{0.0f};
    bool m_IsTrigger = false;
    int m_Handle = -1;
    bool m_InWorld = false;
};

}  // namespace Platform
