#pragma once
// A notification without arguments that a scene wires up: authored listeners
// name an object and a method registered by one of its components (the same
// names delayed calls use); code may add listeners of its own. A copy keeps
// only the authored listeners, since code listeners belong to their owner.

#include <functional>
#include <string>
#include <vector>

namespace Platform {

class Authored;
class GameObject;
class Log;

class Event {
public:
    Event() = default;
    Event(const Event& other) : m_Targets(other.m_Targets), m_Methods(other.m_Methods) {}
    Event& operator=(const Event& other);

    // Authored as two lists: "<name>Targets" (objects) and "<name>Methods".
    void Read(Authored& a, const std::string& name);

    void AddListener(std::function<void()> listener);
    void RemoveAllListeners();
    // Authored listeners first, in order, then code listeners. A target that
    // has no component with the method is logged once.
    void Invoke(Log& log) const;

    std::vector<GameObject*> m_Targets;
    std::vector<std::string> m_Methods;

private:
    std::vector<std::function<void()>> m_Listeners;
};

}  // namespace Platform
