/*
 * Holds listeners of two kinds and calls them on Invoke. Authored ones are spread over three
 * parallel lists joined by index, and their methods are looked up by name on the target's
 * components at each call. Code listeners are plain functions, called after them.
 */
#include "Platform/Core/Event.h"

#include <string_view>

#include "Platform/Content/Authored.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Log.h"

namespace Platform {

Event& Event::operator=(const Event& other) {
    m_Targets = other.m_Targets;
    m_Methods = other.m_Methods;
    m_Arguments = other.m_Arguments;
    // Assigning also drops the code listeners this event had before, even when it is assigned to
    // itself.
    m_Listeners.clear();
    return *this;
}

void Event::Read(Authored& a, const std::string& name) {
    a((name + "Targets").c_str(), m_Targets);
    a((name + "Methods").c_str(), m_Methods);
    a((name + "Arguments").c_str(), m_Arguments);
}

void Event::AddListener(std::function<void()> listener) { m_Listeners.push_back(std::move(listener)); }

void Event::RemoveAllListeners() {
    m_Targets.clear();
    m_Methods.clear();
    m_Arguments.clear();
    m_Listeners.clear();
}

void Event::Invoke(Log& log) const {
    for (std::size_t i = 0; i < m_Targets.size(); ++i) {
        GameObject* target = m_Targets[i];
        // A missing or destroyed target is passed over without a log entry.
        if (!target || target->IsDestroyed()) continue;
        if (CallOn(*target, i)) continue;
        // The method list may be shorter than the target list; a listener past its end has an
        // empty name.
        const std::string& method = i < m_Methods.size() ? m_Methods[i] : std::string();
        const char* taking = i < m_Arguments.size() ? " taking a number" : "";
        log.ErrorOnce("Core", "event listener \"" + target->Name() + "\" has no method \"" + method + "\"" + taking);
    }
    for (const auto& listener : m_Listeners) listener();
}

// The first component of the target with the listener's method, given the
// listener's number when it has one.
bool Event::CallOn(GameObject& target, std::size_t listener) const {
    const std::string_view method = listener < m_Methods.size() ? std::string_view(m_Methods[listener]) : "";
    // With three targets and the arguments {7}, listener 0 passes 7 and the other two pass
    // nothing. A listener with a number looks only among the methods taking an int.
    const bool passesNumber = listener < m_Arguments.size();
    for (const auto& component : target.Components()) {
        if (passesNumber) {
            if (const ComponentIntMethod* found = component->Type().FindIntMethod(method)) {
                (*found)(*component, m_Arguments[listener]);
                // Stops here, so later components with the same method are not called.
                return true;
            }
        } else if (const ComponentMethod* found = component->Type().FindMethod(method)) {
            (*found)(*component);
            return true;
        }
    }
    return false;
}

}  // namespace Platform
