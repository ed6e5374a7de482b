#pragma once
// The base of every behaviour. The engine calls, in this order of a
// component's life:
//   OnCreate   when it is created on an active object, or when its object
//              first becomes active;
//   OnEnable   right after OnCreate and each time the object becomes active again;
//   OnStart    once, before its first per-frame step;
//   OnUpdate   every frame while its object is active, in creation order;
//   OnLateUpdate every frame after all OnUpdate calls and due delayed calls;
//   OnTriggerEnter when a body starts to overlap a trigger on its object;
//   OnDisable  when its object is hidden or destroyed;
//   OnDestroy  when its object is destroyed or its scene unloaded.
// Copying a component (a template's copy) copies its authored values through
// the copy constructor; engine state is never copied. A kept copy is renewed
// by copy assignment where its class has one, so that its lists keep their
// storage: a class whose copy constructor leaves something out deletes its
// assignment (the build warns of a class that has not), and is made afresh.

#include <string_view>

namespace Platform {

class Authored;
class Collider;
class ComponentType;
class Engine;
class GameObject;
class Routine;
class Transform;
template <class T>
class MethodTable;

class Component {
public:
    Component() = default;
    Component(const Component&) {}
    virtual ~Component() = default;

    GameObject& Object() const { return *m_Object; }
    // Kept beside the object: every step asks for them.
    Transform& GetTransform() const { return *m_Transform; }
    Engine& GetEngine() const { return *m_Engine; }
    const ComponentType& Type() const { return *m_Type; }
    bool IsDestroyed() const { return m_Destroyed; }

    // Authored fields, see Authored.h.
    virtual void Read(Authored&) {}

    template <class T>
    T* GetComponent() const;

    // Schedules one call of a method registered under `method` at least
    // `seconds` of clock from now. Runs while the object is hidden, never
    // after it is destroyed. An unknown name is logged once.
    void Invoke(std::string_view method, float seconds);
    // Runs the step function to its first wait and hands it to the engine.
    void StartRoutine(Routine routine);
    void StopAllRoutines();

protected:
    // Assigns no engine state: a renewed copy gets it afresh (Attach, StartAgain).
    Component& operator=(const Component&) { return *this; }

    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnStart() {}
    // The base steps do nothing, and say so: the scene leaves a component out
    // of a phase once its step there has been this one. (An override that
    // calls them would be left out too: none needs to.)
    virtual void OnUpdate() { m_NoUpdate = true; }
    virtual void OnLateUpdate() { m_NoLateUpdate = true; }
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnDestroy() {}

private:
    friend class GameObject;
    friend class Scene;
    friend class Scheduler;
    friend class Engine;
    friend class PhysicsWorld;

    // On `object`, which holds the transform and belongs to the engine's scene.
    void Attach(GameObject& object, Transform& transform, Engine& engine, const ComponentType& type) {
        m_Object = &object;
        m_Transform = &transform;
        m_Engine = &engine;
        m_Type = &type;
    }
    // A renewed kept copy, attached again: as if just made.
    void StartAgain() {
        m_Created = m_Enabled = m_Started = m_Destroyed = false;
        m_NoUpdate = m_NoLateUpdate = false;
        m_ScheduledCount = 0;
    }

    GameObject* m_Object = nullptr;
    Transform* m_Transform = nullptr;
    Engine* m_Engine = nullptr;
    const ComponentType* m_Type = nullptr;
    bool m_Created = false;
    bool m_Enabled = false;
    bool m_Started = false;
    bool m_Destroyed = false;
    bool m_NoUpdate = false;
    bool m_NoLateUpdate = false;
    // Delayed calls and step functions the scheduler holds for this component.
    int m_ScheduledCount = 0;
};

}  // namespace Platform
