#pragma once
// A scene owns its objects. A live scene (the active one) gives its components
// their lifecycle calls in creation order; the template library is a scene that
// is never live, so templates keep their authored values untouched.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Core/GameObject.h"
#include "Platform/Physics/PhysicsWorld.h"
#include "Platform/Render/RenderSettings.h"

namespace Platform {

class Engine;

class Scene {
public:
    Scene(Engine& engine, std::string name, bool live);
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    const std::string& Name() const { return m_Name; }
    Engine& GetEngine() const { return *m_Engine; }
    bool IsLive() const { return m_Live; }

    // A new object, shown, at the origin (of its parent, when given).
    GameObject& CreateObject(std::string name, Transform* parent = nullptr);
    // A new hidden object; the copier and the loader fill it before showing it.
    GameObject& CreateHiddenObject(std::string name, Transform* parent = nullptr);

    // An object by its path of names from a root ("Levels/Level_3").
    GameObject* Find(std::string_view path) const;
    void GetRoots(std::vector<GameObject*>& out) const;
    std::size_t ObjectCount() const { return m_Objects.size(); }

    template <class T>
    T* FindComponent(bool includeInactive = false) const;
    template <class T>
    void FindComponents(std::vector<T*>& out, bool includeInactive = false) const;

    // This scene's physics: every scene starts with an empty world.
    PhysicsWorld& Physics() { return m_Physics; }

    RenderSettings& Render() { return m_Render; }
    const RenderSettings& Render() const { return m_Render; }

    // Engine side ------------------------------------------------------------
    void Register(Component& component);
    // An object was shown or hidden: which components run, and which may
    // start, is worked out again before the next phase that needs it.
    // An object was made, re-parented, destroyed or parked: the top objects
    // are listed again when next asked for.
    void NoteHierarchyChanged() { m_RootsStale = true; }
    void NoteActivationChanged() {
        m_RunningStale = true;
        m_StartsDue = true;
    }
    // Destroys the object and everything below it now: their components get
    // their last calls and lose their delayed calls; memory goes at the end
    // of the frame, so pointers held during this frame stay valid. A pooled
    // copy (SpawnPooled) ends the same way and is parked at the end of the
    // frame, as when its time is up.
    void Destroy(GameObject& object);
    void DestroyAt(GameObject& object, double clock);
    // A transform with colliders on or below it has moved.
    void NoteMoved(Transform& transform) { m_Physics.NoteMoved(transform); }

    // The components on shown objects, in creation order: what the
    // renderer draws from.
    const std::vector<Component*>& Running();

    // Calls `visit` for each child `transform` has now. The snapshot sits on
    // the scene's own stack, so a call that re-parents or adds children does
    // not disturb the walk, and no walk allocates once the stack has grown.
    template <class Visit>
    void ForEachChild(const Transform& transform, Visit visit);

    // Pooled copies (Engine::Spawn) ---------------------------------------
    // A copy of the template `source`, shown at the place until `clock` and
    // then parked instead of destroyed: hidden, at the top, out of every
    // lookup, its components ended (disable and destroy calls, delayed calls
    // cancelled). A spawn takes a parked copy of the same template when there
    // is one and renews it in place: every component becomes a copy of the
    // template's again and gets its creation calls, as a fresh copy would.
    GameObject& SpawnPooled(const GameObject& source, Vec3 position, Quat rotation, double clock);
    // Makes parked copies of `source` until `count` of them are parked or shown.
    void WarmPool(const GameObject& source, int count);
    // As WarmPool, for one of the spawners of `source`: at least `fewest`
    // copies, and one for each spawner that has asked, up to `most`. A
    // spawner that asks again (a renewed copy starting anew) changes nothing.
    void WarmPoolFor(const GameObject& source, const Component& spawner, int fewest, int most);

    void RunStarts();
    void RunUpdates();
    void RunLateUpdates();
    void CollectDestroyed(double clock);
    // Every object goes, with its last calls.
    void Unload();

private:
    struct TimedDestroy {
        GameObject* object = nullptr;
        double clock = 0.0;
    };

    struct LiveCopy {
        GameObject* object = nullptr;
        double clock = 0.0;
    };

    struct PoolAsk {
        const GameObject* source = nullptr;
        const Component* spawner = nullptr;
    };

    void SendDestroyCalls(GameObject& object);
    void ForgetPooled(const GameObject& object);
    bool EndLiveCopy(GameObject& object);
    int PoolAsks(const GameObject& source, const Component& spawner);
    GameObject& NewPooledCopy(const GameObject& source);
    GameObject* TakeParked(const GameObject& source);
    void RetireDueCopies(double clock);
    void Park(GameObject& copy);
    void EndComponents(GameObject& object);
    static bool SameShape(const GameObject& copy, const GameObject& source);
    void Renew(GameObject& copy, const GameObject& source);
    static bool Runs(const Component& component);
    void RefreshRunning();
    const std::vector<GameObject*>& Roots() const;
    void RunPhase(std::vector<Component*>& running, void (Component::*step)(), bool Component::*unused);

    Engine* m_Engine;
    std::string m_Name;
    bool m_Live;
    // Before the objects: their last calls reach the world.
    PhysicsWorld m_Physics;
    std::vector<std::unique_ptr<GameObject>> m_Objects;
    std::vector<Component*> m_Components;    // creation order
    std::vector<Component*> m_PendingStart;  // created, not yet started
    // The components that run, in creation order, for each step: those with
    // a step of their own there. The game scene holds every level, and all
    // but one are hidden, and most components step in one phase or none:
    // walking only these keeps a frame's cost to what is shown and does
    // something. Rebuilt when something was shown, hidden, added or
    // destroyed, or was found to have no step; their capacity is kept, so
    // steady frames allocate nothing.
    mutable std::vector<GameObject*> m_Roots;
    mutable bool m_RootsStale = true;
    std::vector<Component*> m_Running;
    std::vector<Component*> m_Updating;
    std::vector<Component*> m_LateUpdating;
    bool m_RunningStale = true;
    // Nothing can start until a component is added or an object shown.
    bool m_StartsDue = true;
    std::vector<TimedDestroy> m_TimedDestroys;
    std::vector<LiveCopy> m_LiveCopies;
    std::vector<GameObject*> m_ParkedCopies;
    std::vector<PoolAsk> m_PoolAsks;
    std::vector<Transform*> m_WalkStack;
    bool m_HasDestroyed = false;
    RenderSettings m_Render;
};

template <class Visit>
void Scene::ForEachChild(const Transform& transform, Visit visit) {
    const std::size_t begin = m_WalkStack.size();
    m_WalkStack.insert(m_WalkStack.end(), transform.Children().begin(), transform.Children().end());
    const std::size_t end = m_WalkStack.size();
    // By index: a nested walk grows the stack above `end` and takes it back.
    for (std::size_t i = begin; i < end; ++i) visit(*m_WalkStack[i]);
    m_WalkStack.resize(begin);
}

template <class T>
T* Scene::FindComponent(bool includeInactive) const {
    for (const auto& object : m_Objects) {
        if (object->IsDestroyed() || object->IsParked() || (!includeInactive && !object->ActiveInHierarchy())) continue;
        if (T* found = object->GetComponent<T>()) return found;
    }
    return nullptr;
}

template <class T>
void Scene::FindComponents(std::vector<T*>& out, bool includeInactive) const {
    for (const auto& object : m_Objects) {
        if (object->IsDestroyed() || object->IsParked() || (!includeInactive && !object->ActiveInHierarchy())) continue;
        for (const auto& component : object->Components())
            if (auto* typed = dynamic_cast<T*>(component.get())) out.push_back(typed);
    }
}

}  // namespace Platform
