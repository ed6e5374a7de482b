#pragma once
// Content names of the component and data asset classes, so that files can
// say "type": "GameControl". Each class is added once, by the game's
// registration function, when an engine is made.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "Platform/Content/Asset.h"
#include "Platform/Core/ComponentType.h"

namespace Platform {

class ComponentRegistry {
public:
    using AssetFactory = std::function<std::unique_ptr<Asset>()>;

    // The class's content name is its TypeName.
    template <class T>
    requires HasTypeName<T>
    void AddComponent() { m_Components[std::string(std::string_view(T::TypeName))] = &ComponentTypeOf<T>(); }
    template <class T>
    requires HasTypeName<T>
    void AddAsset() {
        m_Assets[std::string(std::string_view(T::TypeName))] = [] { return std::make_unique<T>(); };
    }

    const ComponentType* FindComponent(std::string_view name) const;
    // Null when no asset class has that name.
    std::unique_ptr<Asset> CreateAsset(std::string_view name) const;

private:
    std::map<std::string, const ComponentType*, std::less<>> m_Components;
    std::map<std::string, AssetFactory, std::less<>> m_Assets;
};

}  // namespace Platform
