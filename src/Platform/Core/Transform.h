#pragma once
// Position, rotation and scale of an object, local to its parent; world values
// are worked out through the parent chain when asked for. A transform that has
// followers (the physics world's colliders, on its object or below it) tells
// its scene the first time it moves after the followers last looked. A
// watched transform (Watch) counts every change of its world pose, and of
// its parents', in one stamp, so that a reader who kept world positions
// knows at a glance whether they still hold.

#include <algorithm>
#include <cmath>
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
    ~Transform();

    GameObject& Object() const { return *m_Object; }

    Vec3 LocalPosition() const { return m_LocalPosition; }
    Quat LocalRotation() const { return m_LocalRotation; }
    Vec3 LocalScale() const { return m_LocalScale; }
    // A write that changes nothing is no move: the physics world and the
    // watchers hear only of real ones (a character already facing its
    // target turns by nothing every frame).
    void SetLocalPosition(Vec3 position) { ChangeTo(m_LocalPosition, position); }
    void SetLocalRotation(Quat rotation) { TurnTo(glm::normalize(rotation)); }
    void SetLocalScale(Vec3 scale) { ChangeTo(m_LocalScale, scale); }

    // Inline, as the squad reads every member's position many times a frame.
    // The world position is kept until something up the chain changes: a
    // pickup waiting on the track works it out once, not every frame.
    Vec3 Position() const {
        if (!m_Parent) return m_LocalPosition;
        const unsigned long long changed = ChainChangedAt();
        if (changed != m_PositionAt) {
            m_Position = m_Parent->TransformPoint(m_LocalPosition);
            m_PositionAt = changed;
        }
        return m_Position;
    }
    // Kept as the world position is: the squad turns towards the runner's
    // rotation and sets its own below a parent that does not turn.
    Quat Rotation() const {
        if (!m_Parent) return m_LocalRotation;
        const unsigned long long changed = ChainChangedAt();
        if (changed != m_RotationAt) {
            m_Rotation = ChainRotation();
            m_RotationAt = changed;
        }
        return m_Rotation;
    }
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

    // Changes whenever an object joins or leaves the tree below this one (made,
    // hung elsewhere, destroyed): what was found below it by path still holds
    // while this stays the same.
    unsigned long long TreeChangedAt() const { return m_TreeChangedAt; }

    // Watching ----------------------------------------------------------------
    // From now on a write to this transform or to any of its parents, a
    // change of parent, or its end, changes WatchedStamp().
    void Watch();
    bool Watched() const { return m_Watched; }
    // Changes whenever a watched transform may have moved in the world.
    static unsigned long long WatchedStamp() { return s_WatchedStamp; }

private:
    void DetachFromParent();
    Quat ChainRotation() const;
    float VolumeScale() const;
    Vec3 FromWorld(Vec3 world) const;
    template <class Value>
    void ChangeTo(Value& held, Value value) {
        if (held == value) return;
        held = value;
        Moved();
    }
    // The latest change of this transform or of any parent: every change
    // takes a number never given before, so an unchanged chain keeps its number.
    unsigned long long ChainChangedAt() const {
        unsigned long long latest = 0;
        for (const Transform* t = this; t != nullptr; t = t->m_Parent) latest = std::max(latest, t->m_ChangedAt);
        return latest;
    }
    // Normalising a unit rotation again may change its last bits, and so may
    // an interpolation between a rotation and itself: within a few of them a
    // rotation is the one held.
    static constexpr float SameRotationWithin = 2.5e-7f;
    void TurnTo(Quat rotation) {
        const Quat d = rotation - m_LocalRotation;
        if (std::max({std::abs(d.w), std::abs(d.x), std::abs(d.y), std::abs(d.z)}) <= SameRotationWithin) return;
        m_LocalRotation = rotation;
        Moved();
    }
    void Moved() {
        m_ChangedAt = ++s_Changes;
        if (m_Watchers > 0) ++s_WatchedStamp;
        if (m_Followers > 0 && !m_MoveNoted) NoteMoved();
    }
    void NoteMoved();
    void AddWatchers(int count);
    void NoteTreeChanged();

    // What a move reads and writes comes first, together, so that a step
    // moving its object touches as few cache lines as it can.
    Vec3 m_LocalPosition{0.0f};
    int m_Followers = 0;
    static unsigned long long s_Changes;
    unsigned long long m_ChangedAt = ++s_Changes;
    // Watched transforms on this object and below it.
    int m_Watchers = 0;
    bool m_MoveNoted = false;
    bool m_Watched = false;
    Quat m_LocalRotation{1.0f, 0.0f, 0.0f, 0.0f};
    Vec3 m_LocalScale{1.0f};
    int m_FirstFollower = -1;
    GameObject* m_Object;
    Transform* m_Parent = nullptr;
    std::vector<Transform*> m_Children;
    static unsigned long long s_WatchedStamp;
    unsigned long long m_TreeChangedAt = 0;
    mutable unsigned long long m_PositionAt = 0;
    mutable Vec3 m_Position{0.0f};
    mutable unsigned long long m_RotationAt = 0;
    mutable Quat m_Rotation{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace Platform
