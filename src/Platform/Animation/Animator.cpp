#include "Platform/Animation/Animator.h"

#include <string>

#include "Platform/Content/Authored.h"
#include "Platform/Core/Engine.h"

namespace Platform {

void Animator::Read(Authored& a) {
    a("bools", m_Bools);
    a("triggers", m_Triggers);
}

void Animator::OnCreate() {
    m_BoolValues.assign(m_Bools.size(), Parameter{});
    m_TriggerValues.assign(m_Triggers.size(), Parameter{});
}

Animator::Parameter* Animator::Find(const std::vector<std::string>& names, std::vector<Parameter>& values,
                                    std::string_view name, const char* kind) {
    values.resize(names.size());
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return &values[i];
    WarnMissing(name, kind);
    return nullptr;
}

void Animator::WarnMissing(std::string_view name, const char* kind) {
    for (const std::string& missing : m_Missing)
        if (missing == name) return;
    m_Missing.emplace_back(name);
    GetEngine().GetLog().WarningOnce(
        "Animation", "animator on \"" + Object().Name() + "\" has no " + kind + " \"" + std::string(name) + "\"");
}

const Animator::Parameter* Animator::Find(const std::vector<std::string>& names, const std::vector<Parameter>& values,
                                          std::string_view name) const {
    for (std::size_t i = 0; i < names.size() && i < values.size(); ++i)
        if (names[i] == name) return &values[i];
    return nullptr;
}

void Animator::SetBool(std::string_view name, bool value) {
    if (Parameter* parameter = Find(m_Bools, m_BoolValues, name, "boolean")) {
        parameter->value = value;
        ++parameter->count;
    }
}

bool Animator::GetBool(std::string_view name) const {
    const Parameter* parameter = Find(m_Bools, m_BoolValues, name);
    return parameter && parameter->value;
}

void Animator::SetTrigger(std::string_view name) {
    if (Parameter* parameter = Find(m_Triggers, m_TriggerValues, name, "trigger")) {
        parameter->value = true;
        ++parameter->count;
    }
}

void Animator::ResetTrigger(std::string_view name) {
    if (Parameter* parameter = Find(m_Triggers, m_TriggerValues, name, "trigger")) parameter->value = false;
}

bool Animator::IsTriggerSet(std::string_view name) const {
    const Parameter* parameter = Find(m_Triggers, m_TriggerValues, name);
    return parameter && parameter->value;
}

int Animator::TriggerCount(std::string_view name) const {
    const Parameter* parameter = Find(m_Triggers, m_TriggerValues, name);
    return parameter ? parameter->count : 0;
}

}  // namespace Platform
