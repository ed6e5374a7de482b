#pragma once
// What a file being read may reach outside itself: template roots and data
// assets, loaded on demand. Each call gives the loaded thing or throws a
// ContentError that says why it is not there (missing, bad, or a template
// that would contain a copy of itself).

#include <string>
#include <string_view>

namespace Platform {

class Asset;
class GameObject;

// A template is either copied into the file (its tree must be complete) or
// only pointed at by a field (a root still being read will do: a catalogue
// names the runner template whose component names the catalogue).
enum class PrefabUse { Copy, Reference };

class ContentDependencies {
public:
    virtual ~ContentDependencies() = default;

    // "prefabs/Coin": the template's root object.
    virtual GameObject& RequirePrefab(std::string_view path, PrefabUse use) = 0;
    // "items/skins/Skin0": the data asset; one still being read when files
    // refer to each other, since a field only keeps the pointer.
    virtual Asset& RequireAsset(std::string_view path) = 0;
    // The asset's class as content names it ("PlayerSkin"), for messages.
    virtual std::string AssetClassName(const Asset& asset) const = 0;
    // A field at `where` (the place in the file being read: "Splash/Control:
    // m_NextSceneName") names a scene that the game will load by that name.
    // Throws when the text cannot be a scene's name.
    virtual void NameScene(const std::string& scene, const std::string& where) = 0;
};

}  // namespace Platform
