#pragma once
// What a file being read may reach outside itself: template roots and data
// assets, loaded on demand. Each call gives the loaded thing or throws a
// ContentError that says why it is not there (missing, bad, or part of a
// cycle of files that need each other).

#include <string>
#include <string_view>

namespace Platform {

class Asset;
class GameObject;

class ContentDependencies {
public:
    virtual ~ContentDependencies() = default;

    // "prefabs/Coin": the template's root object.
    virtual GameObject& RequirePrefab(std::string_view path) = 0;
    // "items/skins/Skin0": the data asset.
    virtual Asset& RequireAsset(std::string_view path) = 0;
    // The asset's class as content names it ("PlayerSkin"), for messages.
    virtual std::string AssetClassName(const Asset& asset) const = 0;
};

}  // namespace Platform
