#include "Platform/Core/Scene.h"

#include <algorithm>

#include "Platform/Core/Engine.h"

namespace Platform {

namespace {
constexpr std::size_t ReservedComponents = 1024;
}

Scene::Scene(Engine& engine, std::string name, bool live)
    : m_Engine(&engine), m_Name(std::move(name)), m_Live(live), m_Physics(engine.GetLog()) {
    m_Components.reserve(ReservedComponents);
    m_PendingStart.reserve(ReservedComponents);
    m_Running.reserve(ReservedComponents);
    m_TimedDestroys.reserve(64);
}

Scene::~Scene() {
    if (m_Live) Unload();
}

GameObject& Scene::CreateObject(std::string name, Transform* parent) {
    GameObject& object = CreateHiddenObject(std::move(name), parent);
    object.SetActive(true);
    return object;
}

GameObject& Scene::CreateHiddenObject(std::string name, Transform* parent) {
    m_Objects.push_back(std::make_unique<GameObject>(*this, std::move(name)));
    GameObject& object = *m_Objects.back();
    object.m_ActiveSelf = false;
    object.m_ActiveInHierarchy = false;
    if (parent) object.GetTransform().SetParent(parent, false);
    return object;
}

GameObject* Scene::Find(std::string_view path) const {
    const auto slash = path.find('/');
    const std::string_view rootName = path.substr(0, slash);
    for (const auto& object : m_Objects) {
        if (object->IsDestroyed() || object->GetTransform().Parent() != nullptr || object->Name() != rootName) continue;
        if (slash == std::string_view::npos) return object.get();
        if (Transform* found = object->GetTransform().Find(path.substr(slash + 1))) return &found->Object();
    }
    return nullptr;
}

void Scene::GetRoots(std::vector<GameObject*>& out) const {
    for (const auto& object : m_Objects)
        if (!object->IsDestroyed() && object->GetTransform().Parent() == nullptr) out.push_back(object.get());
}

void Scene::Register(Component& component) {
    if (!m_Live) return;
    m_Components.push_back(&component);
    m_PendingStart.push_back(&component);
    NoteActivationChanged();
}

bool Scene::Runs(const Component& component) {
    return !component.m_Destroyed && component.m_Created && component.m_Object->ActiveInHierarchy();
}

const std::vector<Component*>& Scene::Running() {
    if (m_RunningStale) {
        m_Running.clear();
        for (Component* component : m_Components)
            if (Runs(*component)) m_Running.push_back(component);
        m_RunningStale = false;
    }
    return m_Running;
}

void Scene::RunStarts() {
    if (!m_StartsDue) return;
    m_StartsDue = false;
    // By index: a start may create objects whose starts belong to this frame too.
    for (std::size_t i = 0; i < m_PendingStart.size(); ++i) {
        Component* component = m_PendingStart[i];
        if (component->m_Started || !Runs(*component)) continue;
        component->m_Started = true;
        component->OnStart();
    }
    std::erase_if(m_PendingStart, [](const Component* c) { return c->m_Started || c->m_Destroyed; });
}

void Scene::RunUpdates() {
    // The list is taken as it stands when the phase begins: components created
    // or shown during it wait for the next phase. By index, since nothing is
    // freed before the end of the frame.
    const std::vector<Component*>& running = Running();
    const std::size_t count = running.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = running[i];
        if (component->m_Started && Runs(*component)) component->OnUpdate();
    }
}

void Scene::RunLateUpdates() {
    const std::vector<Component*>& running = Running();
    const std::size_t count = running.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = running[i];
        if (component->m_Started && Runs(*component)) component->OnLateUpdate();
    }
}

void Scene::SendDestroyCalls(GameObject& object) {
    object.m_Destroyed = true;
    NoteActivationChanged();
    for (std::size_t i = 0; i < object.m_Components.size(); ++i) {
        Component& component = *object.m_Components[i];
        if (component.m_Destroyed) continue;
        component.m_Destroyed = true;
        m_Engine->GetScheduler().CancelAll(component);
        if (!m_Live) continue;
        if (component.m_Enabled) {
            component.m_Enabled = false;
            component.OnDisable();
        }
        if (component.m_Created) component.OnDestroy();
    }
    // Copy: a last call may not re-parent, but be safe against it.
    const std::vector<Transform*> children = object.GetTransform().Children();
    for (Transform* child : children) SendDestroyCalls(child->Object());
}

void Scene::Destroy(GameObject& object) {
    if (object.m_Destroyed) return;
    SendDestroyCalls(object);
    object.GetTransform().SetParent(nullptr, false);
    m_HasDestroyed = true;
}

void Scene::DestroyAt(GameObject& object, double clock) {
    if (object.m_Destroyed) return;
    m_TimedDestroys.push_back(TimedDestroy{&object, clock});
}

void Scene::CollectDestroyed(double clock) {
    for (TimedDestroy& timed : m_TimedDestroys) {
        if (!timed.object->m_Destroyed && timed.clock <= clock) Destroy(*timed.object);
    }
    std::erase_if(m_TimedDestroys, [](const TimedDestroy& timed) { return timed.object->m_Destroyed; });
    if (!m_HasDestroyed) return;
    m_HasDestroyed = false;
    auto gone = [](const Component* c) { return c->m_Destroyed; };
    std::erase_if(m_Components, gone);
    std::erase_if(m_PendingStart, gone);
    NoteActivationChanged();
    m_Physics.ForgetDestroyed();
    std::erase_if(m_Objects, [](const std::unique_ptr<GameObject>& o) { return o->m_Destroyed; });
}

void Scene::Unload() {
    std::vector<GameObject*> roots;
    GetRoots(roots);
    for (GameObject* root : roots) SendDestroyCalls(*root);
    m_TimedDestroys.clear();
    m_Components.clear();
    m_PendingStart.clear();
    m_Running.clear();
    NoteActivationChanged();
    m_Physics.ForgetDestroyed();
    // Children first is not needed: objects only point at each other.
    m_Objects.clear();
    m_HasDestroyed = false;
}

}  // namespace Platform
