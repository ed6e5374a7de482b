#include "Platform/Core/Scene.h"

#include <algorithm>
#include <array>
#include <limits>

#include "Platform/Core/Copier.h"
#include "Platform/Core/Engine.h"

namespace Platform {

namespace {
constexpr std::size_t ReservedComponents = 1024;
constexpr std::size_t ReservedCopies = 256;
// Deeper than any template may nest, times the children of a level.
constexpr std::size_t ReservedWalk = 1024;
}  // namespace

Scene::Scene(Engine& engine, std::string name, bool live)
    : m_Engine(&engine), m_Name(std::move(name)), m_Live(live), m_Physics(engine.GetLog()) {
    m_Components.reserve(ReservedComponents);
    m_PendingStart.reserve(ReservedComponents);
    m_Running.reserve(ReservedComponents);
    m_Updating.reserve(ReservedComponents);
    m_LateUpdating.reserve(ReservedComponents);
    m_TimedDestroys.reserve(64);
    m_LiveCopies.reserve(ReservedCopies);
    m_ParkedCopies.reserve(ReservedCopies);
    m_WalkStack.reserve(ReservedWalk);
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
    NoteHierarchyChanged();
    GameObject& object = *m_Objects.back();
    object.m_ActiveSelf = false;
    object.m_ActiveInHierarchy = false;
    if (parent) object.GetTransform().SetParent(parent, false);
    return object;
}

GameObject* Scene::Find(std::string_view path) const {
    const auto slash = path.find('/');
    const std::string_view rootName = path.substr(0, slash);
    for (GameObject* root : Roots()) {
        if (root->Name() != rootName) continue;
        if (slash == std::string_view::npos) return root;
        if (Transform* found = root->GetTransform().Find(path.substr(slash + 1))) return &found->Object();
    }
    return nullptr;
}

void Scene::GetRoots(std::vector<GameObject*>& out) const {
    const std::vector<GameObject*>& roots = Roots();
    out.insert(out.end(), roots.begin(), roots.end());
}

// The top objects are asked for every frame (screens, the track ahead) but
// change only when an object is made, re-parented, destroyed or parked: the
// list is kept and made again only then, in creation order as before.
const std::vector<GameObject*>& Scene::Roots() const {
    if (m_RootsStale) {
        m_Roots.clear();
        for (const auto& object : m_Objects)
            if (!object->IsDestroyed() && !object->IsParked() && object->GetTransform().Parent() == nullptr)
                m_Roots.push_back(object.get());
        m_RootsStale = false;
    }
    return m_Roots;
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

void Scene::RefreshRunning() {
    if (!m_RunningStale) return;
    m_Running.clear();
    m_Updating.clear();
    m_LateUpdating.clear();
    for (Component* component : m_Components) {
        if (!Runs(*component)) continue;
        m_Running.push_back(component);
        if (!component->m_NoUpdate) m_Updating.push_back(component);
        if (!component->m_NoLateUpdate) m_LateUpdating.push_back(component);
    }
    m_RunningStale = false;
}

const std::vector<Component*>& Scene::Running() {
    RefreshRunning();
    return m_Running;
}

void Scene::RunStarts() {
    // Again while a start shows something: what it shows may come earlier in
    // creation order than itself, and is drawn this frame too. Each component
    // starts once, so this ends.
    while (m_StartsDue) {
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
}

void Scene::RunUpdates() { RunPhase(m_Updating, &Component::OnUpdate, &Component::m_NoUpdate); }

void Scene::RunLateUpdates() { RunPhase(m_LateUpdating, &Component::OnLateUpdate, &Component::m_NoLateUpdate); }

void Scene::RunPhase(std::vector<Component*>& running, void (Component::*step)(), bool Component::*unused) {
    RefreshRunning();
    // The list is taken as it stands when the phase begins: components created
    // or shown during it wait for the next phase. By index, since nothing is
    // freed before the end of the frame, and a rebuild waits for the next phase.
    // A component stays enabled while it runs: showing, hiding and destroying
    // its object set the flag on the component itself, so the step looks at
    // that rather than at the object (one memory read fewer per step).
    const std::size_t count = running.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = running[i];
        if (!component->m_Started || !component->m_Enabled) continue;
        (component->*step)();
        // A step that does nothing is not asked again.
        if (component->*unused) m_RunningStale = true;
    }
}

void Scene::SendDestroyCalls(GameObject& object) {
    object.m_Destroyed = true;
    NoteHierarchyChanged();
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
    if (object.m_PoolSource) ForgetPooled(object);
    // A snapshot: a last call may not re-parent, but be safe against it.
    ForEachChild(object.GetTransform(), [this](Transform& child) { SendDestroyCalls(child.Object()); });
}

void Scene::Destroy(GameObject& object) {
    if (object.m_Destroyed || EndLiveCopy(object)) return;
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
    RetireDueCopies(clock);
    if (!m_HasDestroyed) return;
    m_HasDestroyed = false;
    auto gone = [](const Component* c) { return c->m_Destroyed; };
    std::erase_if(m_Components, gone);
    std::erase_if(m_PendingStart, gone);
    NoteActivationChanged();
    m_Physics.ForgetDestroyed();
    std::erase_if(m_Objects, [](const std::unique_ptr<GameObject>& o) { return o->m_Destroyed; });
    NoteHierarchyChanged();
}

void Scene::Unload() {
    // Parked copies go too: every top object, whatever it is.
    std::vector<GameObject*> roots;
    for (const auto& object : m_Objects)
        if (!object->IsDestroyed() && object->GetTransform().Parent() == nullptr) roots.push_back(object.get());
    for (GameObject* root : roots) SendDestroyCalls(*root);
    m_TimedDestroys.clear();
    m_LiveCopies.clear();
    m_ParkedCopies.clear();
    m_PoolAsks.clear();
    m_Components.clear();
    m_PendingStart.clear();
    m_Running.clear();
    m_Updating.clear();
    m_LateUpdating.clear();
    NoteActivationChanged();
    m_Physics.ForgetDestroyed();
    // Children first is not needed: objects only point at each other.
    m_Objects.clear();
    NoteHierarchyChanged();
    m_HasDestroyed = false;
}

// Pooled copies ----------------------------------------------------------------
// Effects come and go by the dozen in a level; keeping their copies means a
// frame that shows one makes no heap block. A parked copy has ended as a
// destroyed one ends; renewing it assigns its template's components over its
// own (or copies them anew in the same memory, for a class that cannot be
// assigned), so it starts as a fresh copy would.

GameObject& Scene::SpawnPooled(const GameObject& source, Vec3 position, Quat rotation, double clock) {
    GameObject* copy = TakeParked(source);
    if (!copy) copy = &NewPooledCopy(source);
    copy->GetTransform().SetPositionAndRotation(position, rotation);
    m_LiveCopies.push_back(LiveCopy{copy, clock});
    copy->SetActive(source.ActiveSelf());
    return *copy;
}

void Scene::WarmPool(const GameObject& source, int count) {
    int have = 0;
    for (const LiveCopy& live : m_LiveCopies) have += live.object->m_PoolSource == &source ? 1 : 0;
    for (const GameObject* parked : m_ParkedCopies) have += parked->m_PoolSource == &source ? 1 : 0;
    for (; have < count; ++have) Park(NewPooledCopy(source));
}

void Scene::WarmPoolFor(const GameObject& source, const Component& spawner, int fewest, int most) {
    WarmPool(source, std::clamp(PoolAsks(source, spawner), fewest, std::max(fewest, most)));
}

// How many spawners of `source` have asked, `spawner` now among them.
int Scene::PoolAsks(const GameObject& source, const Component& spawner) {
    int asks = 0;
    bool known = false;
    for (const PoolAsk& ask : m_PoolAsks) {
        if (ask.source != &source) continue;
        ++asks;
        known = known || ask.spawner == &spawner;
    }
    if (known) return asks;
    m_PoolAsks.push_back(PoolAsk{&source, &spawner});
    return asks + 1;
}

GameObject& Scene::NewPooledCopy(const GameObject& source) {
    Copier copier;
    const std::array<GameObject* const, 1> roots{const_cast<GameObject*>(&source)};
    GameObject& copy = *copier.Copy(roots, *this).front();
    copy.m_PoolSource = &source;
    return copy;
}

GameObject* Scene::TakeParked(const GameObject& source) {
    for (std::size_t i = 0; i < m_ParkedCopies.size(); ++i) {
        GameObject& parked = *m_ParkedCopies[i];
        if (parked.m_PoolSource != &source) continue;
        m_ParkedCopies.erase(m_ParkedCopies.begin() + static_cast<std::ptrdiff_t>(i));
        // Something was hung below it or taken from it while it was shown: it
        // is no longer the template's shape, and a new copy takes its place.
        if (!SameShape(parked, source)) {
            parked.m_PoolSource = nullptr;
            Destroy(parked);
            return nullptr;
        }
        Renew(parked, source);
        Copier::RemapRenewed(parked, source);
        return &parked;
    }
    return nullptr;
}

void Scene::RetireDueCopies(double clock) {
    // By index: a last call may spawn another copy, which is due later.
    for (std::size_t i = 0; i < m_LiveCopies.size(); ++i) {
        LiveCopy& live = m_LiveCopies[i];
        if (live.object == nullptr || live.clock > clock) continue;
        GameObject& copy = *live.object;
        live.object = nullptr;
        Park(copy);
    }
    std::erase_if(m_LiveCopies, [](const LiveCopy& live) { return live.object == nullptr; });
}

// A shown copy destroyed before its time: its components end now, as a
// destroyed object's do, and it leaves every lookup; it joins the parked ones
// in this frame's phase 8, so that no spawn in this frame takes it over.
bool Scene::EndLiveCopy(GameObject& object) {
    if (!object.m_PoolSource) return false;
    for (LiveCopy& live : m_LiveCopies) {
        if (live.object != &object) continue;
        live.clock = -std::numeric_limits<double>::infinity();
        object.SetActive(false);
        EndComponents(object);
        return true;
    }
    return false;
}

void Scene::ForgetPooled(const GameObject& object) {
    for (LiveCopy& live : m_LiveCopies)
        if (live.object == &object) live.object = nullptr;
    // The emptied entries go with the next retirement pass, in this frame's phase 8.
    std::erase(m_ParkedCopies, &object);
}

void Scene::Park(GameObject& copy) {
    copy.SetActive(false);
    EndComponents(copy);
    copy.GetTransform().SetParent(nullptr, false);
    m_ParkedCopies.push_back(&copy);
}

// The ending of SendDestroyCalls, for an object that stays: its components
// leave the scene's lists and run no more until renewed.
void Scene::EndComponents(GameObject& object) {
    object.m_Parked = true;
    NoteHierarchyChanged();
    for (std::size_t i = 0; i < object.m_Components.size(); ++i) {
        Component& component = *object.m_Components[i];
        if (component.m_Destroyed) continue;
        component.m_Destroyed = true;
        m_Engine->GetScheduler().CancelAll(component);
        if (m_Live && component.m_Created) component.OnDestroy();
        std::erase(m_Components, &component);
    }
    NoteActivationChanged();
    ForEachChild(object.GetTransform(), [this](Transform& child) { EndComponents(child.Object()); });
}

bool Scene::SameShape(const GameObject& copy, const GameObject& source) {
    const auto& components = copy.Components();
    const auto& authored = source.Components();
    if (components.size() != authored.size()) return false;
    for (std::size_t i = 0; i < components.size(); ++i)
        if (&components[i]->Type() != &authored[i]->Type()) return false;
    const auto& children = copy.GetTransform().Children();
    const auto& sourceChildren = source.GetTransform().Children();
    std::size_t next = 0;
    for (const Transform* child : sourceChildren) {
        if (child->Object().IsDestroyed()) continue;
        if (next >= children.size() || !SameShape(children[next]->Object(), child->Object())) return false;
        ++next;
    }
    return next == children.size();
}

// As Copier::CopyTree, over the memory of a parked copy of the same shape.
void Scene::Renew(GameObject& copy, const GameObject& source) {
    copy.m_Parked = false;
    NoteHierarchyChanged();
    const Transform& from = source.GetTransform();
    Transform& to = copy.GetTransform();
    to.SetLocalPosition(from.LocalPosition());
    to.SetLocalRotation(from.LocalRotation());
    to.SetLocalScale(from.LocalScale());
    for (std::size_t i = 0; i < copy.m_Components.size(); ++i) {
        Component& component = *copy.m_Components[i];
        const ComponentType& type = component.Type();
        type.Refill(component, *source.Components()[i]);
        component.Attach(copy, to, *m_Engine, type);
        component.StartAgain();
        Register(component);
    }
    std::size_t next = 0;
    for (const Transform* child : from.Children()) {
        if (child->Object().IsDestroyed()) continue;
        GameObject& renewed = copy.GetTransform().Children()[next++]->Object();
        Renew(renewed, child->Object());
        // Below the hidden root, children take their own authored state at once.
        renewed.SetActive(child->Object().ActiveSelf());
    }
}

}  // namespace Platform
