/*
 * Looks classes up by content name, giving null for an unknown one; CreateAsset calls the stored
 * factory, so each call makes a new asset.
 */
#include "Platform/Content/ComponentRegistry.h"

namespace Platform {

const ComponentType* ComponentRegistry::FindComponent(std::string_view name) const {
    const auto found = m_Components.find(name);
    return found == m_Components.end() ? nullptr : found->second;
}

std::unique_ptr<Asset> ComponentRegistry::CreateAsset(std::string_view name) const {
    const auto found = m_Assets.find(name);
    return found == m_Assets.end() ? nullptr : found->second();
}

}  // namespace Platform
