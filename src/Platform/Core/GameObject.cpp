/*
 * Turns changes of visibility into lifecycle calls. SetActive and a change of parent both lead to
 * RefreshActiveInHierarchy, which recomputes the inherited flag, notifies this object's components
 * and then descends to the children. Outside a live scene the flags still change but no calls go
 * out. A lifecycle call may hide, destroy or extend this same object, so flags are set before the
 * calls and read again between them.
 */
#include "Platform/Core/GameObject.h"

#include "Platform/Core/Engine.h"
#include "Platform/Core/Scene.h"

namespace Platform {

GameObject::GameObject(Scene& scene, std::string name) : m_Scene(&scene), m_Name(std::move(name)), m_Transform(*this) {}

GameObject::~GameObject() = default;

bool GameObject::IsTemplate() const { return !m_Scene->IsLive(); }

Component& GameObject::AddComponent(std::unique_ptr<Component> component, const ComponentType& type) {
    Component& added = *component;
    added.Attach(*this, m_Transform, m_Scene->GetEngine(), type);
    // Added by a last call of a dying object: it dies with it.
    added.m_Destroyed = m_Destroyed;
    m_Components.push_back(std::move(component));
    m_Scene->Register(added);
    // On a hidden object the component is only stored; SendActivated creates it when the object is
    // first shown.
    if (m_Scene->IsLive() && m_ActiveInHierarchy && !m_Destroyed) {
        added.m_Created = true;
        added.OnCreate();
        if (!added.m_Destroyed && m_ActiveInHierarchy) {
            added.m_Enabled = true;
            added.OnEnable();
        }
    }
    return added;
}

void GameObject::SetActive(bool active) {
    if (m_Destroyed) return;
    m_ActiveSelf = active;
    RefreshActiveInHierarchy();
}

void GameObject::OnParentChanged() {
    m_Scene->NoteHierarchyChanged();
    // Scene::Destroy marks an object before detaching it; without this test, one under a hidden
    // parent could count as shown again at the top.
    if (!m_Destroyed) RefreshActiveInHierarchy();
}

void GameObject::RefreshActiveInHierarchy() {
    const Transform* parent = m_Transform.Parent();
    const bool active = m_ActiveSelf && (parent == nullptr || parent->Object().ActiveInHierarchy());
    // With a hidden parent, a child whose own flag is true still gets false here; showing the
    // parent later flips it. A child hidden by itself stays false, so the walk stops there.
    if (active == m_ActiveInHierarchy) return;
    m_ActiveInHierarchy = active;
    if (active)
        SendActivated();
    else
        SendDeactivated();
    // A snapshot: an enable call may add children; they already know their state.
    m_Scene->ForEachChild(m_Transform, [this](Transform& child) {
        if (child.Parent() == &m_Transform) child.Object().RefreshActiveInHierarchy();
    });
}

void GameObject::SendActivated() {
    if (!m_Scene->IsLive()) return;
    m_Scene->NoteActivationChanged();
    // By index: a creation call may add components to this object.
    for (std::size_t i = 0; i < m_Components.size(); ++i) {
        Component& component = *m_Components[i];
        // A component added during OnCreate was already enabled by AddComponent, so the enabled
        // test keeps this loop from enabling it twice.
        if (component.m_Destroyed || component.m_Enabled) continue;
        if (!component.m_Created) {
            component.m_Created = true;
            component.OnCreate();
        }
        if (!m_ActiveInHierarchy || m_Destroyed) return;
        component.m_Enabled = true;
        component.OnEnable();
    }
}

void GameObject::SendDeactivated() {
    if (!m_Scene->IsLive()) return;
    m_Scene->NoteActivationChanged();
    for (std::size_t i = 0; i < m_Components.size(); ++i) {
        Component& component = *m_Components[i];
        if (component.m_Destroyed || !component.m_Enabled) continue;
        // Cleared before OnDisable, so that destroying the object from that call does not send it
        // again: SendDestroyCalls tests the same flag.
        component.m_Enabled = false;
        m_Scene->GetEngine().GetScheduler().StopRoutines(component);
        component.OnDisable();
    }
}

}  // namespace Platform
