#pragma once
// Reads one content file of each kind (scene, template, data asset) into
// its kept form, and gives the files it reads what they need from the
// library: templates and assets on demand. Files may point at each other
// through fields; a template that would contain a copy of itself is an
// error. Errors come out as ContentError, without the file
// name; the library adds it, logs and remembers.

#include <memory>
#include <string>
#include <string_view>

#include "Platform/Content/ContentDependencies.h"
#include "Platform/Content/ContentError.h"
#include "Platform/Content/ContentJson.h"
#include "Platform/Content/ContentLibrary.h"

namespace Platform {

struct RenderSettings;

class ContentLibrary::Loader final : public ContentDependencies {
public:
    using Json = ContentJson::Json;

    explicit Loader(ContentLibrary& library) : m_Library(library) {}

    std::unique_ptr<SceneTemplate> ReadScene(const std::string& name);
    GameObject& ReadPrefab(const std::string& path);
    // `className` is set to the class the file names.
    std::unique_ptr<Asset> ReadAsset(const std::string& path, std::string& className);

    GameObject& RequirePrefab(std::string_view path, PrefabUse use) override;
    Asset& RequireAsset(std::string_view path) override;
    std::string AssetClassName(const Asset& asset) const override;
    void NameScene(const std::string& scene, const std::string& where) override;

    // "Level_1" is read from "scenes/Level_1".
    static std::string SceneKey(std::string_view name);
    static bool IsScenePath(std::string_view path);
    static bool IsPrefabPath(std::string_view path);
    static bool IsAssetPath(std::string_view path);
    static bool IsSkipped(std::string_view path);

private:
    Json ParseFile(const std::string& key) const;
    void ReadRender(const Json& file, RenderSettings& render);
    void ReadFields(const Json& file, Asset& asset, const std::string& className);
    // "prefabs/A -> prefabs/B -> prefabs/A": the files being read from `key` on.
    std::string ChainBackTo(std::string_view key) const;
    // "scenes/Level -> prefabs/A -> prefabs/B": the files being read from the
    // `first`-th on, and the one they ask for next.
    std::string ChainOnTo(std::size_t first, std::string_view next) const;
    ContentError FailedDependency(std::string_view kind, std::string_view key) const;
    // Refuses to start reading `key` inside MaxFileNesting other reads.
    void RequireRoomToRead(std::string_view key) const;

    ContentLibrary& m_Library;
};

}  // namespace Platform
