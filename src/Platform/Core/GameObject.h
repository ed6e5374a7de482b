#pragma once
// A named, tagged object of a scene (or of the template library) with its
// transform and components. Showing and hiding an object drives the creation,
// enable and disable calls of its components and of everything below it.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Core/Component.h"
#include "Platform/Core/ComponentType.h"
#include "Platform/Core/Transform.h"

namespace Platform {

class Scene;

class GameObject {
public:
    GameObject(Scene& scene, std::string name);
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    const std::string& Name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }
    const std::string& Tag() const { return m_Tag; }
    void SetTag(std::string tag) { m_Tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return m_Tag == tag; }

    bool ActiveSelf() const { return m_ActiveSelf; }
    bool ActiveInHierarchy() const { return m_ActiveInHierarchy; }
    void SetActive(bool active);

    Transform& GetTransform() { return m_Transform; }
    const Transform& GetTransform() const { return m_Transform; }
    Scene& GetScene() const { return *m_Scene; }
    // A template of the content library: never gets lifecycle calls.
    bool IsTemplate() const;
    bool IsDestroyed() const { return m_Destroyed; }
    // A kept copy of a pool (Engine::Spawn) waiting for its next spawn: hidden,
    // at the top of the scene, and out of every lookup.
    bool IsParked() const { return m_Parked; }

    template <class T>
    T* AddComponent();
    // Adds a component made elsewhere (the content loader, the copier).
    Component& AddComponent(std::unique_ptr<Component> component, const ComponentType& type);

    template <class T>
    T* GetComponent() const;
    // This object, then everything below it depth first; hidden ones only on request.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;

    const std::vector<std::unique_ptr<Component>>& Components() const { return m_Components; }

private:
    friend class Scene;
    friend class Transform;

    void OnParentChanged();
    void RefreshActiveInHierarchy();
    void SendActivated();
    void SendDeactivated();

    Scene* m_Scene;
    std::string m_Name;
    std::string m_Tag = "Untagged";
    // The template a pooled copy was made from (Engine::Spawn), else null.
    const GameObject* m_PoolSource = nullptr;
    // Beside the transform: a step looks at both.
    bool m_ActiveSelf = true;
    bool m_ActiveInHierarchy = true;
    bool m_Destroyed = false;
    bool m_Parked = false;
    Transform m_Transform;
    std::vector<std::unique_ptr<Component>> m_Components;
};

template <class T>
T* GameObject::AddComponent() {
    return static_cast<T*>(&AddComponent(std::make_unique<T>(), ComponentTypeOf<T>()));
}

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& component : m_Components)
        if (auto* typed = dynamic_cast<T*>(component.get())) return typed;
    return nullptr;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (m_Destroyed || (!includeInactive && !m_ActiveInHierarchy)) return nullptr;
    if (T* own = GetComponent<T>()) return own;
    for (const Transform* child : m_Transform.Children())
        if (T* found = child->Object().GetComponentInChildren<T>(includeInactive)) return found;
    return nullptr;
}

template <class T>
void GameObject::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (m_Destroyed || (!includeInactive && !m_ActiveInHierarchy)) return;
    for (const auto& component : m_Components)
        if (auto* typed = dynamic_cast<T*>(component.get())) out.push_back(typed);
    for (const Transform* child : m_Transform.Children())
        child->Object().GetComponentsInChildren<T>(out, includeInactive);
}

template <class T>
T* Component::GetComponent() const {
    return m_Object->GetComponent<T>();
}

}  // namespace Platform
