#include "Platform/Core/Event.h"

#include "Platform/Content/Authored.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Log.h"

namespace Platform {

Event& Event::operator=(const Event& other) {
    m_Targets = other.m_Targets;
    m_Methods = other.m_Methods;
    m_Listeners.clear();
    return *this;
}

void Event::Read(Authored& a, const std::string& name) {
    a((name + "Targets").c_str(), m_Targets);
    a((name + "Methods").c_str(), m_Methods);
}

void Event::AddListener(std::function<void()> listener) { m_Listeners.push_back(std::move(listener)); }

void Event::RemoveAllListeners() {
    m_Targets.clear();
    m_Methods.clear();
    m_Listeners.clear();
}

void Event::Invoke(Log& log) const {
    for (std::size_t i = 0; i < m_Targets.size(); ++i) {
        GameObject* target = m_Targets[i];
        const std::string& method = i < m_Methods.size() ? m_Methods[i] : std::string();
        if (!target || target->IsDestroyed()) continue;
        bool called = false;
        for (const auto& component : target->Components()) {
            if (const ComponentMethod* found = component->Type().FindMethod(method)) {
                (*found)(*component);
                called = true;
                break;
            }
        }
        if (!called)
            log.ErrorOnce("Core", "event listener \"" + target->Name() + "\" has no method \"" + method + "\"");
    }
    for (const auto& listener : m_Listeners) listener();
}

}  // namespace Platform
