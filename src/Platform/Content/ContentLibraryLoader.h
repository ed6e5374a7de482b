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
#include <vector>

#include "Platform/Content/ContentDependencies.h"
#include "Platform/Content/ContentError.h"
#include "Platform/Content/ContentJson.h"
#include "Platform/Content/ContentLibrary.h"
#include "Platform/Content/ObjectTreeBuilder.h"
#include "Platform/Content/ReferenceResolver.h"

namespace Platform {

struct RenderSettings;

class ContentLibrary::Loader final : public ContentDependencies {
public:
    using Json = ContentJson::Json;

    explicit Loader(ContentLibrary& library) : m_Library(library) {}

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

    // A scene's fog and ambient light.
    void ReadRender(const Json& file, RenderSettings& render);

private:
    Json ParseFile(const std::string& key) const;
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

// One scene file read a share at a time (ContentLibrary::ReadSceneStep): its
// text is split into parts, an object of the tree each without its children
// (ContentJson::SplitObjectTree), which are parsed, then built, in the order
// of the tree, so that a part is built where the whole file's object would
// be and a bad file gives the same first error. A file that does not split
// (or whose parts do not parse) is parsed whole, for the parser's own words.
class ContentLibrary::SceneRead {
public:
    SceneRead(ContentLibrary& library, std::string name);
    SceneRead(const SceneRead&) = delete;
    SceneRead& operator=(const SceneRead&) = delete;

    // One share of the work, or all that is left when `whole`; true once
    // the scene is complete. Throws ContentError for a bad file.
    bool Step(bool whole);
    float Progress() const;
    std::unique_ptr<SceneTemplate> TakeScene() { return std::move(m_Scene); }

private:
    using Json = ContentJson::Json;
    enum class Stage { Text, Parse, Build };

    // An object built from a part, for the parts below it.
    struct Built {
        GameObject* object = nullptr;
        std::string path;
        int level = 0;
    };

    void ReadText();
    void ReadWhole();
    void ParseParts(bool whole);
    bool BuildParts(bool whole);
    void BuildTop(const Json& file);
    void BuildPart(std::size_t index, const Json& object);
    void Finish();

    ContentLibrary& m_Library;
    Loader m_Loader;
    std::string m_Name;
    Stage m_Stage = Stage::Text;
    std::string m_Text;
    std::vector<ContentJson::TreePart> m_Parts;
    std::vector<Json> m_Parsed;
    std::vector<Built> m_Built;
    // The next part to parse, then to build.
    std::size_t m_Next = 0;
    std::size_t m_TextParsed = 0;
    std::size_t m_TextSize = 1;
    std::unique_ptr<SceneTemplate> m_Scene;
    ReferenceResolver m_References;
    ObjectTreeBuilder m_Builder;
};

}  // namespace Platform
