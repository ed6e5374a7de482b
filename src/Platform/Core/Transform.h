#pragma once
// Position, rotation and scale of an object, local to its parent; world values
// are worked out through the parent chain when asked for.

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
    void SetLocalPosition(Vec3 position) { m_LocalPosition = position; }
    void SetLocalRotation(Quat rotation) { m_LocalRotation = glm::normalize(rotation); }
    void SetLocalScale(Vec3 scale) { m_LocalScale = scale; }

    Vec3 Position() const;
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
    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;

    Transform* Parent() const { return m_Parent; }
    // With keepWorld the object stays where it is in the world.
    void SetParent(Transform* parent, bool keepWorld = true);
    const std::vector<Transform*>& Children() const { return m_Children; }
    bool IsChildOf(const Transform& ancestor) const;
    // A descendant by its path of names below this one ("Hud/Coins").
    Transform* Find(std::string_view path) const;

private:
    void DetachFromParent();

    GameObject* m_Object;
    Transform* m_Parent = nullptr;
    std::vector<Transform*> m_Children;
    Vec3 m_LocalPosition{0.0f};
    Quat m_LocalRotation{1.0f, 0.0f, 0.0f, 0.0f};
    Vec3 m_LocalScale{1.0f};
};

}  // namespace Platform
