#include "Platform/Content/ContentLibraryLoader.h"

#include <algorithm>

#include "Platform/Content/ContentError.h"
#include "Platform/Content/JsonFieldReader.h"
#include "Platform/Content/ObjectScope.h"
#include "Platform/Content/ObjectTreeBuilder.h"
#include "Platform/Content/ReferenceResolver.h"
#include "Platform/Core/Engine.h"

namespace Platform {

namespace {

constexpr std::string_view ScenesFolder = "scenes/";
constexpr std::string_view PrefabsFolder = "prefabs/";
// Text tables, read by the localization service, not by this library.
constexpr std::string_view LocalizationFolder = "localization/";

void FindPartsNamers(const GameObject& object, std::vector<const Component*>& namers) {
    for (const auto& component : object.Components())
        if (component->Type().NamesLeftOutParts()) namers.push_back(component.get());
    for (const Transform* child : object.GetTransform().Children()) FindPartsNamers(child->Object(), namers);
}

}  // namespace

std::string ContentLibrary::Loader::SceneKey(std::string_view name) { return std::string(ScenesFolder).append(name); }

bool ContentLibrary::Loader::IsScenePath(std::string_view path) { return path.starts_with(ScenesFolder); }

bool ContentLibrary::Loader::IsPrefabPath(std::string_view path) { return path.starts_with(PrefabsFolder); }

bool ContentLibrary::Loader::IsSkipped(std::string_view path) { return path.starts_with(LocalizationFolder); }

bool ContentLibrary::Loader::IsAssetPath(std::string_view path) {
    return !IsScenePath(path) && !IsPrefabPath(path) && !IsSkipped(path);
}

ContentJson::Json ContentLibrary::Loader::ParseFile(const std::string& key) const {
    ContentJson::RequireContentPath(key, "");
    Json file = ContentJson::ParseFile(m_Library.FileOf(key));
    ContentJson::RequireObject(file, "the file");
    return file;
}

std::unique_ptr<SceneTemplate> ContentLibrary::Loader::ReadScene(const std::string& name) {
    const Json file = ParseFile(SceneKey(name));
    ContentJson::RequireKnownKeys(file, {"fog", "ambient", "objects"}, "");
    auto scene = std::make_unique<SceneTemplate>();
    scene->name = name;
    ReadRender(file, scene->render);

    ReferenceResolver references;
    ObjectTreeBuilder builder(m_Library.Templates(), m_Library.m_Engine.Registry(), *this, references);
    if (const auto objects = file.find("objects"); objects != file.end()) {
        ContentJson::RequireArray(*objects, "objects");
        for (std::size_t i = 0; i < objects->size(); ++i)
            scene->roots.push_back(&builder.Build((*objects)[i], nullptr, "", ContentJson::ListEntry("objects", i)));
    }
    references.Resolve(ObjectScope::OfScene(scene->roots));
    builder.Keep();
    for (const GameObject* root : scene->roots) FindPartsNamers(*root, scene->partsNamers);
    return scene;
}

void ContentLibrary::Loader::ReadRender(const Json& file, RenderSettings& render) {
    JsonFieldReader scene(file, "", *this, nullptr);
    scene("ambient", render.ambient);
    const auto fog = file.find("fog");
    if (fog == file.end()) return;
    ContentJson::RequireObject(*fog, "fog");
    ContentJson::RequireKnownKeys(*fog, {"enabled", "color", "start", "end"}, "fog");
    JsonFieldReader reader(*fog, "fog", *this, nullptr);
    reader("enabled", render.fog.enabled);
    reader("color", render.fog.color);
    reader("start", render.fog.start);
    reader("end", render.fog.end);
}

GameObject& ContentLibrary::Loader::ReadPrefab(const std::string& path) {
    if (!IsPrefabPath(path)) throw ContentError("\"" + path + "\" is not a prefab: prefabs are files under prefabs/");
    const Json file = ParseFile(path);
    ContentJson::RequireKnownKeys(file, {"object"}, "");
    const auto object = file.find("object");
    if (object == file.end()) throw ContentError("a prefab file needs an \"object\"");

    ReferenceResolver references;
    ObjectTreeBuilder builder(m_Library.Templates(), m_Library.m_Engine.Registry(), *this, references);
    builder.OnRootCreated([&](GameObject& root) { m_Library.FindInFlight(path)->root = &root; });
    GameObject& root = builder.Build(*object, nullptr, "", "object");
    references.Resolve(ObjectScope::OfPrefab(root));
    builder.Keep();
    return root;
}

std::unique_ptr<Asset> ContentLibrary::Loader::ReadAsset(const std::string& path, std::string& className) {
    if (!IsAssetPath(path))
        throw ContentError("\"" + path +
                           "\" is not a data asset: scenes/, prefabs/ and localization/ hold other files");
    const Json file = ParseFile(path);
    ContentJson::RequireKnownKeys(file, {"asset", "fields"}, "");
    className = ContentJson::RequireString(file, "asset", "");
    std::unique_ptr<Asset> asset = m_Library.m_Engine.Registry().CreateAsset(className);
    if (!asset) throw ContentError("unknown asset type \"" + className + "\"");
    asset->Bind(&m_Library.m_Engine, path);
    InFlight& reading = *m_Library.FindInFlight(path);
    reading.asset = asset.get();
    reading.assetClass = className;
    ReadFields(file, *asset, className);
    return asset;
}

void ContentLibrary::Loader::ReadFields(const Json& file, Asset& asset, const std::string& className) {
    const auto fields = file.find("fields");
    if (fields == file.end()) return;
    ContentJson::RequireObject(*fields, "fields");
    JsonFieldReader reader(*fields, "", *this, nullptr);
    asset.Read(reader);
    if (const auto unknown = reader.FirstUnknownName())
        throw ContentError("field \"" + *unknown + "\" is not a field of " + className);
}

GameObject& ContentLibrary::Loader::RequirePrefab(std::string_view path, PrefabUse use) {
    if (!IsPrefabPath(path))
        throw ContentError("\"" + std::string(path) + "\" is not a prefab: prefabs are files under prefabs/");
    if (InFlight* reading = m_Library.FindInFlight(path)) {
        if (use == PrefabUse::Copy || !reading->root)
            throw ContentError("a prefab would contain a copy of itself: " + ChainBackTo(path));
        reading->handedOut = true;
        return *reading->root;
    }
    RequireRoomToRead(path);
    if (GameObject* root = m_Library.GetPrefab(path)) return *root;
    throw FailedDependency("prefab", path);
}

Asset& ContentLibrary::Loader::RequireAsset(std::string_view path) {
    if (!IsAssetPath(path)) throw ContentError("\"" + std::string(path) + "\" is not a data asset");
    if (InFlight* reading = m_Library.FindInFlight(path)) {
        if (!reading->asset) throw ContentError("files that need each other in a cycle: " + ChainBackTo(path));
        reading->handedOut = true;
        return *reading->asset;
    }
    RequireRoomToRead(path);
    if (Asset* asset = m_Library.GetAsset(path)) return *asset;
    throw FailedDependency("asset", path);
}

void ContentLibrary::Loader::RequireRoomToRead(std::string_view key) const {
    const ContentLibrary& library = m_Library;
    const bool known =
        library.m_Prefabs.contains(key) || library.m_Assets.contains(key) || library.m_Failures.contains(key);
    if (known || library.m_Loading.size() < MaxFileNesting) return;
    throw ContentError("files need one another more than " + std::to_string(MaxFileNesting) +
                       " deep: " + ChainOnTo(0, key));
}

std::string ContentLibrary::Loader::AssetClassName(const Asset& asset) const {
    const auto found = m_Library.m_AssetClasses.find(asset.Path());
    if (found != m_Library.m_AssetClasses.end()) return found->second;
    for (const InFlight& reading : m_Library.m_Loading)
        if (reading.asset == &asset) return reading.assetClass;
    return "(unnamed: made in code)";
}

void ContentLibrary::Loader::NameScene(const std::string& scene, const std::string& where) {
    if (scene.find('/') != std::string::npos)
        throw ContentError("the scene name \"" + scene + "\" cannot contain '/': scenes are the files of scenes/");
    ContentJson::RequireContentPath(SceneKey(scene), "");
    if (m_Library.m_NamedScenes.contains(scene)) return;
    const std::string file = m_Library.FileOf(m_Library.m_Loading.back().key).generic_string();
    m_Library.m_NamedScenes.emplace(scene, ContentJson::At(file, where));
}

std::string ContentLibrary::Loader::ChainBackTo(std::string_view key) const {
    const auto& loading = m_Library.m_Loading;
    const auto file = std::find_if(loading.begin(), loading.end(), [&](const InFlight& f) { return f.key == key; });
    return ChainOnTo(static_cast<std::size_t>(file - loading.begin()), key);
}

std::string ContentLibrary::Loader::ChainOnTo(std::size_t first, std::string_view next) const {
    std::string chain;
    for (std::size_t i = first; i < m_Library.m_Loading.size(); ++i)
        chain.append(m_Library.m_Loading[i].key).append(" -> ");
    return chain.append(next);
}

ContentError ContentLibrary::Loader::FailedDependency(std::string_view kind, std::string_view key) const {
    const auto failure = m_Library.m_Failures.find(key);
    const std::string cause = failure == m_Library.m_Failures.end() ? "unknown cause" : failure->second.rootCause;
    return ContentError(std::string(kind) + " \"" + std::string(key) + "\" failed to load: " + cause, cause);
}

}  // namespace Platform
