/*
 * Turns content files into templates, scenes and assets, and answers the requests for other files
 * that come up while one is being read. Prefabs and assets are read in a single call: the
 * half-read object is entered in the library's list of reads in progress before its fields are
 * read, so a file that points back to it can be given its address. A scene goes through three
 * stages, text, parse and build, which `Step` advances a share at a time and which share `m_Next`
 * as their position. In both cases references between objects are resolved after the whole tree
 * exists, and only then is the builder told to keep what it made.
 */
#include "Platform/Content/ContentLibraryLoader.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "Platform/Content/ContentError.h"
#include "Platform/Content/JsonFieldReader.h"
#include "Platform/Content/JsonTextScan.h"
#include "Platform/Content/ObjectScope.h"
#include "Platform/Content/ObjectTreeBuilder.h"
#include "Platform/Content/ReferenceResolver.h"
#include "Platform/Core/Engine.h"

namespace Platform {

namespace {

constexpr std::string_view ScenesFolder = "scenes/";
constexpr std::string_view PrefabsFolder = "prefabs/";
// The list of a scene file's top objects.
constexpr std::string_view SceneObjects = "objects";
// Text tables, read by the localization service, not by this library.
constexpr std::string_view LocalizationFolder = "localization/";

// An empty parent path adds no slash: "" and "Game" give "Game", "Game" and "Hud" give "Game/Hud".
std::string Join(const std::string& parentPath, const std::string& name) {
    return parentPath.empty() ? name : parentPath + "/" + name;
}

// Counts a part's own text without the range cut out of it, so that nested text is not counted
// again for the part around it. A part from 100 to 400 with 150 to 350 cut out counts as 100.
std::size_t TextOf(const ContentJson::TreePart& part) {
    return (part.end - part.begin) - (part.cutEnd - part.cutBegin);
}

// Walks the tree depth first, an object before its children, and appends to `namers`. The pointers
// are not owned: they stay good only as long as the objects do.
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

// Data assets have no folder of their own. Whatever lies outside the three named folders counts as
// one, so a new folder for another kind of file must be excluded here too.
bool ContentLibrary::Loader::IsAssetPath(std::string_view path) {
    return !IsScenePath(path) && !IsPrefabPath(path) && !IsSkipped(path);
}

ContentJson::Json ContentLibrary::Loader::ParseFile(const std::string& key) const {
    // The key is checked before it is turned into a file path.
    ContentJson::RequireContentPath(key, "");
    Json file = ContentJson::ParseFile(m_Library.FileOf(key));
    ContentJson::RequireObject(file, "the file");
    return file;
}

void ContentLibrary::Loader::ReadRender(const Json& file, RenderSettings& render) {
    // This reader is not asked for unknown names, because the same object also holds the scene's
    // other keys; `BuildTop` checks those against its own list. The fog object below has its list
    // checked here.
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

// Needs an entry for `path` in the library's list of reads in progress, since the lookup below is
// used without a null check. An exception leaves before `Keep` is reached.
GameObject& ContentLibrary::Loader::ReadPrefab(const std::string& path) {
    if (!IsPrefabPath(path)) throw ContentError("\"" + path + "\" is not a prefab: prefabs are files under prefabs/");
    const Json file = ParseFile(path);
    ContentJson::RequireKnownKeys(file, {"object"}, "");
    const auto object = file.find("object");
    if (object == file.end()) throw ContentError("a prefab file needs an \"object\"");

    ReferenceResolver references;
    ObjectTreeBuilder builder(m_Library.Templates(), m_Library.m_Engine.Registry(), *this, references);
    // The root is published as soon as it exists, before the rest of the tree is read. A file
    // needed further down that refers back to this prefab then finds `root` set in
    // `RequirePrefab`.
    builder.OnRootCreated([&](GameObject& root) { m_Library.FindInFlight(path)->root = &root; });
    GameObject& root = builder.Build(*object, nullptr, "", "object");
    // Waits for the whole tree, as a reference may name an object that comes later in the file.
    references.Resolve(ObjectScope::OfPrefab(root));
    builder.Keep();
    return root;
}

// Like `ReadPrefab`, this needs `path` to be listed as being read already. `className` is set
// before the asset is created, so it holds the name even when that class is unknown.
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
    // The asset is entered before its fields are read, so that two assets can point at each other.
    // This reference is used up before `ReadFields`, which can start further reads and so change
    // the list it points into.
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
    // Can be asked only after `Read`, because the reader learns the known names from the fields
    // the asset asks for.
    if (const auto unknown = reader.FirstUnknownName())
        throw ContentError("field \"" + *unknown + "\" is not a field of " + className);
}

// A prefab still being read can be referred to but not copied, as its tree is unfinished. If A
// refers to B and B refers back to A, B receives A's root while A is still being filled; if B
// wants a copy of A, the chain A -> B -> A is reported.
GameObject& ContentLibrary::Loader::RequirePrefab(std::string_view path, PrefabUse use) {
    if (!IsPrefabPath(path))
        throw ContentError("\"" + std::string(path) + "\" is not a prefab: prefabs are files under prefabs/");
    if (InFlight* reading = m_Library.FindInFlight(path)) {
        if (use == PrefabUse::Copy || !reading->root)
            throw ContentError("a prefab would contain a copy of itself: " + ChainBackTo(path));
        // Records that somebody now holds the address of an object whose read has not finished.
        reading->handedOut = true;
        return *reading->root;
    }
    RequireRoomToRead(path);
    if (GameObject* root = m_Library.GetPrefab(path)) return *root;
    throw FailedDependency("prefab", path);
}

// Follows the same steps as `RequirePrefab`, but an asset is never copied, so a cycle is an error
// only while the asset object has not been created yet.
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
    // A file that is loaded or has already failed starts no new read, so it is let through at any
    // depth.
    const bool known =
        library.m_Prefabs.contains(key) || library.m_Assets.contains(key) || library.m_Failures.contains(key);
    if (known || library.m_Loading.size() < MaxFileNesting) return;
    throw ContentError("files need one another more than " + std::to_string(MaxFileNesting) +
                       " deep: " + ChainOnTo(0, key));
}

// Looks among the recorded classes by path first, then among the reads in progress by address,
// which covers an asset handed out before its file was finished.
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
    // Only the first place that names a scene is kept; later ones are checked but not recorded.
    if (m_Library.m_NamedScenes.contains(scene)) return;
    // The last entry is the innermost file being read, the one whose field names the scene. This
    // must therefore run during a read, with the list not empty.
    const std::string file = m_Library.FileOf(m_Library.m_Loading.back().key).generic_string();
    m_Library.m_NamedScenes.emplace(scene, ContentJson::At(file, where));
}

// Expects `key` to be among the files being read. With A, B and C in progress, asking for B gives
// "B -> C -> B"; A is left out because it is not part of the cycle.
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

// Passes on the root cause stored with the failure instead of the failure's own message, so a long
// chain of dependent files does not pile up nested messages.
ContentError ContentLibrary::Loader::FailedDependency(std::string_view kind, std::string_view key) const {
    const auto failure = m_Library.m_Failures.find(key);
    const std::string cause = failure == m_Library.m_Failures.end() ? "unknown cause" : failure->second.rootCause;
    return ContentError(std::string(kind) + " \"" + std::string(key) + "\" failed to load: " + cause, cause);
}

// `m_Builder` is handed `m_Loader` and `m_References`, which must stay declared before it in the
// class so that they are constructed first.
ContentLibrary::SceneRead::SceneRead(ContentLibrary& library, std::string name)
    : m_Library(library),
      m_Loader(library),
      m_Name(std::move(name)),
      m_Builder(library.Templates(), library.m_Engine.Registry(), m_Loader, m_References) {}

// Without `whole`, reading the text and each share of parsing end the call, even if time would
// allow more. With `whole`, the stages run on into each other; when `ReadText` has fallen back to
// `ReadWhole`, the stage is already Build and parsing is skipped.
bool ContentLibrary::SceneRead::Step(bool whole) {
    if (m_Stage == Stage::Text) {
        ReadText();
        if (!whole) return false;
    }
    if (m_Stage == Stage::Parse) {
        ParseParts(whole);
        if (!whole) return false;
    }
    return BuildParts(whole);
}

// Parsing and building count for half each. With 300 of 600 characters parsed this gives 0.25;
// with all parsed and 2 of 8 parts built, 0.5 + 0.125 = 0.625. `m_Next` counts as built parts only
// in the Build stage, because parsing uses it too.
float ContentLibrary::SceneRead::Progress() const {
    if (m_Stage == Stage::Text) return 0.0f;
    const float parsed = static_cast<float>(m_TextParsed) / static_cast<float>(m_TextSize);
    const float built = m_Stage == Stage::Build && !m_Parts.empty()
                            ? static_cast<float>(m_Next) / static_cast<float>(m_Parts.size())
                            : 0.0f;
    return 0.5f * parsed + 0.5f * built;
}

void ContentLibrary::SceneRead::ReadText() {
    const std::string key = Loader::SceneKey(m_Name);
    ContentJson::RequireContentPath(key, "");
    m_Text = ContentJson::ReadFileText(m_Library.FileOf(key));
    // At least 1, because `Progress` divides by it and the file may be empty.
    m_TextSize = std::max<std::size_t>(m_Text.size(), 1);
    // Too deep or with huge numbers, the file is bad or odd: read whole, for the parser's own handling.
    const JsonTextScan scan = ScanJsonText(m_Text);
    if (!scan.tooDeepAt && scan.hugeNumbers.empty()) m_Parts = ContentJson::SplitObjectTree(m_Text, SceneObjects);
    if (m_Parts.empty()) return ReadWhole();
    // Both lists get their full size here, so parts can be addressed by index and `BuildPart` can
    // hold references into `m_Built`.
    m_Parsed.resize(m_Parts.size());
    m_Built.resize(m_Parts.size());
    m_Stage = Stage::Parse;
}

// Drops any parts parsed so far and starts again with the file as a single part. This is possible
// because it runs only before building starts. If the text is bad, `ParseText` throws; if not, the
// build goes on from part 0, which then holds the complete tree.
void ContentLibrary::SceneRead::ReadWhole() {
    m_Parsed.clear();
    m_Parsed.push_back(ContentJson::ParseText(m_Text));
    m_Parts.assign(1, ContentJson::TreePart{0, m_Text.size()});
    m_Built.assign(1, Built{});
    m_TextParsed = m_TextSize;
    m_Next = 0;
    m_Stage = Stage::Build;
}

void ContentLibrary::SceneRead::ParseParts(bool whole) {
    std::size_t parsed = 0;
    while (m_Next < m_Parts.size()) {
        // The limit is checked before a part, never inside one, so a call parses at least one
        // part. With a limit of 100 and parts of 60, two are parsed (120) and the third waits.
        if (!whole && parsed >= SceneTextPerStep) return;
        const ContentJson::TreePart& part = m_Parts[m_Next];
        try {
            m_Parsed[m_Next] = ContentJson::ParsePart(m_Text, part);
        } catch (const nlohmann::json::exception&) {
            // The whole text names the fault where the parser meets it.
            return ReadWhole();
        }
        parsed += TextOf(part);
        m_TextParsed += TextOf(part);
        ++m_Next;
    }
    // Building starts over at the first part.
    m_Next = 0;
    m_Stage = Stage::Build;
}

// The share is measured in objects added to the templates, not in parts, because one part may
// bring in many objects through prefabs. At least one part is built in each call.
bool ContentLibrary::SceneRead::BuildParts(bool whole) {
    const Scene& templates = m_Library.Templates();
    const std::size_t before = templates.ObjectCount();
    while (m_Next < m_Parts.size()) {
        const std::size_t now = templates.ObjectCount();
        // The counts are unsigned, so the subtraction is made only after `now` is known to be
        // larger.
        if (!whole && now > before && now - before >= SceneObjectsPerStep) return false;
        // Moved out so that the part's JSON is freed once it has been built.
        const Json object = std::move(m_Parsed[m_Next]);
        // Part 0 is the file's outer object. It must come first, since it creates `m_Scene`, to
        // which the later parts add their roots.
        if (m_Next == 0)
            BuildTop(object);
        else
            BuildPart(m_Next, object);
        ++m_Next;
    }
    Finish();
    return true;
}

void ContentLibrary::SceneRead::BuildTop(const Json& file) {
    ContentJson::RequireObject(file, "the file");
    ContentJson::RequireKnownKeys(file, {"fog", "ambient", SceneObjects}, "");
    m_Scene = std::make_unique<SceneTemplate>();
    m_Scene->name = m_Name;
    m_Loader.ReadRender(file, m_Scene->render);
    const auto objects = file.find(SceneObjects);
    if (objects == file.end()) return;
    // Empty when its objects were cut out as parts of their own.
    ContentJson::RequireArray(*objects, SceneObjects);
    // Does the work only for a file read whole, where each entry still contains its children. For
    // a split file the list is empty and `BuildPart` adds the roots.
    for (std::size_t i = 0; i < objects->size(); ++i)
        m_Scene->roots.push_back(&m_Builder.Build((*objects)[i], nullptr, "", ContentJson::ListEntry("objects", i)));
}

// The parent's entry in `m_Built` must be filled already, which holds because parts come in tree
// order. For "Score" under "Hud" under the top object "Game", the levels are 3, 2 and 1, and the
// path becomes "Game/Hud/Score".
void ContentLibrary::SceneRead::BuildPart(std::size_t index, const Json& object) {
    const ContentJson::TreePart& part = m_Parts[index];
    Built& built = m_Built[index];
    if (part.parent == 0) {
        built.object = &m_Builder.Build(object, nullptr, "", ContentJson::ListEntry("objects", part.index));
        built.level = 1;
        built.path = built.object->Name();
        m_Scene->roots.push_back(built.object);
        return;
    }
    const Built& parent = m_Built[part.parent];
    // Each part is built by a call of its own, so the depth and path that recursion would supply
    // are carried over from the parent.
    built.level = parent.level + 1;
    built.object = &m_Builder.Build(built.level, object, &parent.object->GetTransform(), parent.path,
                                    ContentJson::ListEntry("children", part.index));
    built.path = Join(parent.path, built.object->Name());
}

void ContentLibrary::SceneRead::Finish() {
    // A reference may point from an early part to a late one, so none is resolved until all parts
    // are built.
    m_References.Resolve(ObjectScope::OfScene(m_Scene->roots));
    m_Builder.Keep();
    for (const GameObject* root : m_Scene->roots) FindPartsNamers(*root, m_Scene->partsNamers);
    m_Text.clear();
}

}  // namespace Platform
