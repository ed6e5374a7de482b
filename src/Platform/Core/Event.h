#pragma once
// A notification that a scene wires up: authored listeners name an object
// and a method registered by one of its components (the same names delayed
// calls use), and may pass that method a number of their own (each item
// button of a shop passes its item's index); code may add listeners of its
// own. A copy keeps only the authored listeners, since code listeners belong
// to their owner.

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
    Event(const Event& other)
        : m_Targets(other.m_Targets), m_Methods(other.m_Methods), m_Arguments(other.m_Arguments) {}
    Event& operator=(const Event& other);

    // Authored as lists: "<name>Targets" (objects), "<name>Methods" and,
    // optionally, "<name>Arguments": listener i passes argument i to a method
    // registered as taking an int; listeners past that list pass nothing.
    void Read(Authored& a, const std::string& name);

    void AddListener(std::function<void()> listener);
    void RemoveAllListeners();
    // Authored listeners first, in order, then code listeners. A target that
    // has no component with the method (taking an int when the listener
    // passes one) is logged once.
    void Invoke(Log& log) const;

    std::vector<GameObject*> m_Targets;
    std::vector<std::string> m_Methods;
    std::vector<int> m_Arguments;

private:
    bool CallOn(GameObject& target, std::size_t listener) const;

    std::vector<std::function<void()>> m_Listeners;
};

}  // namespace Platform
