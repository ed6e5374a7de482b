/*
 * Looks up registered methods by name with a linear search, one list for each signature.
 */
#include "Platform/Core/ComponentType.h"

namespace Platform {

const ComponentMethod* ComponentType::FindMethod(std::string_view name) const {
    // If a name was added twice, the first entry wins.
    for (const auto& [methodName, method] : m_Methods)
        if (methodName == name) return &method;
    return nullptr;
}

const ComponentIntMethod* ComponentType::FindIntMethod(std::string_view name) const {
    for (const auto& [methodName, method] : m_IntMethods)
        if (methodName == name) return &method;
    return nullptr;
}

}  // namespace Platform
