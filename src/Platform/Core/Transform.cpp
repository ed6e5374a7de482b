#include "Platform/Core/Transform.h"

#include <algorithm>
#include <string_view>

#include <glm/gtc/matrix_transform.hpp>

#include "Platform/Core/GameObject.h"
#include "Platform/Core/Scene.h"

namespace Platform {

unsigned long long Transform::s_WatchedStamp = 0;
unsigned long long Transform::s_Changes = 0;

// A watched transform that goes takes its place in the world with it.
Transform::~Transform() {
    if (m_Watchers > 0) ++s_WatchedStamp;
}

void Transform::Watch() {
    if (m_Watched) return;
    m_Watched = true;
    AddWatchers(1);
    ++s_WatchedStamp;
}

void Transform::NoteTreeChanged() {
    const unsigned long long now = ++s_Changes;
    for (Transform* t = this; t != nullptr; t = t->m_Parent) t->m_TreeChangedAt = now;
}

void Transform::AddWatchers(int count) {
    for (Transform* t = this; t != nullptr; t = t->m_Parent) t->m_Watchers += count;
}

// The matrix is kept for callers that need one; everything else walks the
// chain a step at a time (TransformPoint), building none.
Mat4 Transform::LocalToWorld() const {
    Mat4 local = glm::translate(Mat4{1.0f}, m_LocalPosition) * glm::mat4_cast(m_LocalRotation) *
                 glm::scale(Mat4{1.0f}, m_LocalScale);
    return m_Parent ? m_Parent->LocalToWorld() * local : local;
}

// A loop, not a recursion: each return of a rotation goes through the stack.
Quat Transform::ChainRotation() const {
    Quat rotation = m_LocalRotation;
    for (const Transform* t = m_Parent; t != nullptr; t = t->m_Parent) rotation = t->m_LocalRotation * rotation;
    return rotation;
}

Vec3 Transform::LossyScale() const { return m_Parent ? m_Parent->LossyScale() * m_LocalScale : m_LocalScale; }

void Transform::SetPosition(Vec3 position) {
    ChangeTo(m_LocalPosition, m_Parent ? m_Parent->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(Quat rotation) {
    rotation = glm::normalize(rotation);
    // The parent's rotation is a unit quaternion give or take rounding, and the
    // result is normalised, so its conjugate serves for its inverse.
    TurnTo(m_Parent ? glm::normalize(glm::conjugate(m_Parent->Rotation()) * rotation) : rotation);
}

void Transform::SetPositionAndRotation(Vec3 position, Quat rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

Vec3 Transform::Forward() const { return Rotation() * Math::Forward; }
Vec3 Transform::Up() const { return Rotation() * Math::Up; }
Vec3 Transform::Right() const { return Rotation() * Math::Right; }

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    // A zero scale has no inverse; such an object keeps its children at its origin.
    if (VolumeScale() == 0.0f) return Vec3{0.0f};
    return FromWorld(world);
}

// The determinant of LocalToWorld(): rotations keep volumes, so it is the
// product of every scale up the chain.
float Transform::VolumeScale() const {
    float volume = 1.0f;
    for (const Transform* t = this; t != nullptr; t = t->m_Parent)
        volume *= t->m_LocalScale.x * t->m_LocalScale.y * t->m_LocalScale.z;
    return volume;
}

// World to this transform's space, root first; every scale is known not to be zero.
Vec3 Transform::FromWorld(Vec3 world) const {
    const Vec3 inParent = m_Parent ? m_Parent->FromWorld(world) : world;
    return (glm::conjugate(m_LocalRotation) * (inParent - m_LocalPosition)) / m_LocalScale;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t != nullptr; t = t->m_Parent)
        if (t == &ancestor) return true;
    return false;
}

void Transform::SetParent(Transform* parent, bool keepWorld) {
    if (parent == m_Parent) return;
    // An object cannot hang below itself.
    if (parent != nullptr && parent->IsChildOf(*this)) return;
    const Vec3 worldPosition = Position();
    const Quat worldRotation = Rotation();
    const Vec3 worldScale = LossyScale();
    // The followers and watchers below this object now hang below the new parent.
    const int followers = m_Followers;
    const int watchers = m_Watchers;
    if (m_Parent) {
        m_Parent->AddFollowers(-followers);
        m_Parent->AddWatchers(-watchers);
    }
    if (m_Parent) m_Parent->NoteTreeChanged();
    DetachFromParent();
    m_Parent = parent;
    if (m_Parent) {
        m_Parent->NoteTreeChanged();
        m_Parent->m_Children.push_back(this);
        m_Parent->AddFollowers(followers);
        m_Parent->AddWatchers(watchers);
    }
    if (keepWorld) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        const Vec3 parentScale = m_Parent ? m_Parent->LossyScale() : Vec3{1.0f};
        m_LocalScale = Vec3{parentScale.x != 0.0f ? worldScale.x / parentScale.x : worldScale.x,
                            parentScale.y != 0.0f ? worldScale.y / parentScale.y : worldScale.y,
                            parentScale.z != 0.0f ? worldScale.z / parentScale.z : worldScale.z};
    }
    Moved();
    m_Object->OnParentChanged();
}

void Transform::AddFollowers(int count) {
    for (Transform* t = this; t != nullptr; t = t->m_Parent) t->m_Followers += count;
}

void Transform::NoteMoved() {
    m_MoveNoted = true;
    m_Object->GetScene().NoteMoved(*this);
}

void Transform::DetachFromParent() {
    if (!m_Parent) return;
    auto& siblings = m_Parent->m_Children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    m_Parent = nullptr;
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        const auto slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        const Transform* next = nullptr;
        for (const Transform* child : current->m_Children)
            if (child->Object().Name() == name && !child->Object().IsDestroyed()) {
                next = child;
                break;
            }
        if (!next) return nullptr;
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(current);
}

}  // namespace Platform
