#pragma once
// Position, rotation and scale of an object, local to its parent; world values
// are worked out through the parent chain when asked for. A transform that has
// followers (the physics world's colliders, on its object or below it) tells
// its scene the first time it moves after the followers last looked.

#include <string_view>
#include <vector>

#include "Platform/Math/Math.h"

namespace Platform {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject& object) : m_Object(&object) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& Object() const { return *m_Object; }

    Vec3 LocalPosition() const { return m_LocalPosition; }
    Quat LocalRotation() const { return m_LocalRotation; }
    Vec3 LocalScale() const { return m_LocalScale; }
    void SetLocalPosition(Vec3 position) {
        m_LocalPosition = position;
        Moved();
    }
    void SetLocalRotation(Quat rotation) {
        m_LocalRotation = glm::normalize(rotation);
        Moved();
    }
    void SetLocalScale(Vec3 scale) {
        m_LocalScale = scale;
        Moved();
    }

    // Inline, as the squad reads every member's position many times a frame.
    Vec3 Position() const { return m_Parent ? m_Parent->TransformPoint(m_LocalPosition) : m_LocalPosition; }
    Quat Rotation() const;
    Vec3 LossyScale() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetPositionAndRotation(Vec3 position, Quat rotation);

    // The object's forward (+z), up and right axes in the world.
    Vec3 Forward() const;
    Vec3 Up() const;
    Vec3 Right() const;

    Mat4 LocalToWorld() const;
    // A step up the chain takes a point into the parent's space as position +
    // rotation x (scale x point): what LocalToWorld() does, shear from a
    // non-uniform scale included, without building the matrix.
    Vec3 TransformPoint(Vec3 local) const {
        for (const Transform* t = this; t != nullptr; t = t->m_Parent)
            local = t->m_LocalPosition + t->m_LocalRotation * (t->m_LocalScale * local);
        return local;
    }
    Vec3 InverseTransformPoint(Vec3 world) const;

    Transform* Parent() const { return m_Parent; }
    // With keepWorld the object stays where it is in the world.
    void SetParent(Transform* parent, bool keepWorld = true);
    const std::vector<Transform*>& Children() const { return m_Children; }
    // Room for `count` children, so hanging that many below it allocates nothing.
    void ReserveChildren(std::size_t count) { m_Children.reserve(count); }
    bool IsChildOf(const Transform& ancestor) const;
    // A descendant by its path of names below this one ("Hud/Coins").
    Transform* Find(std::string_view path) const;

    // Engine side: followers ----------------------------------------------
    // Followers on this object and below it; adds `count` here and on every parent.
    void AddFollowers(int count);
    int Followers() const { return m_Followers; }
    // The follower's own handle of its first record on this very object (-1: none).
    int FirstFollower() const { return m_FirstFollower; }
    void SetFirstFollower(int handle) { m_FirstFollower = handle; }
    // The scene has been told of a move and the followers have not looked yet.
    bool MoveNoted() const { return m_MoveNoted; }
    void ClearMoveNoted() { m_MoveNoted = false; }

private:
    void DetachFromParent();
    float VolumeScale() const;
    Vec3 FromWorld(Vec3 world) const;
    void Moved() {
        if (m_Followers > 0 && !m_MoveNoted) NoteMoved();
    }
    void NoteMoved();

    GameObject* m_Object;
    Transform* m_Parent = nullptr;
    std::vector<Transform*> m_Children;
    Vec3 m_LocalPosition{0.0f};
    Quat m_LocalRotation{1.0f, 0.0f, 0.0f, 0.0f};
    Vec3 m_LocalScale{1.0f};
    int m_Followers = 0;
    int m_FirstFollower = -1;
    bool m_MoveNoted = false;
};

}  // namespace Platform
