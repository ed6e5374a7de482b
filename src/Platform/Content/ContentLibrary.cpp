/*
 * Hands out scenes, templates and assets by content path, reading a file when it is first asked
 * for. A request looks among the kept ones, then loads through Attempt, which remembers a failure
 * so that the file is not tried again. Loads nest when files need each other: m_Loading holds
 * those under way and m_KeptDuringLoad what they have kept, so that a failing file can take along
 * those that may point at it. CheckAll puts the whole folder through these same requests, then the
 * scenes that were named.
 */
#include "Platform/Content/ContentLibrary.h"

#include <algorithm>

#include "Platform/Content/ContentError.h"
#include "Platform/Content/ContentLibraryLoader.h"
#include "Platform/Core/Engine.h"

namespace Platform {

namespace {

constexpr std::string_view ContentExtension = ".json";

// Every content file below the root as a content path, sorted, so a check
// meets the same first error on every machine. A folder that cannot be
// listed is an error: a check that skipped it would pass what it never read.
std::vector<std::string> ContentPaths(const std::filesystem::path& root, std::string& problem) {
    std::vector<std::string> paths;
    std::error_code error;
    for (auto it = std::filesystem::recursive_directory_iterator(root, error);
         it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        if (error) break;
        if (!it->is_regular_file(error) || it->path().extension() != ContentExtension) continue;
        // generic_string writes '/' on every platform, as the keys do. Below the root,
        // prefabs/Coin.json has 17 characters; less the 5 of the ending, it becomes prefabs/Coin.
        std::string path = it->path().lexically_relative(root).generic_string();
        path.resize(path.size() - ContentExtension.size());
        paths.push_back(std::move(path));
    }
    if (error) problem = "cannot list the content folder \"" + root.generic_string() + "\": " + error.message();
    std::sort(paths.begin(), paths.end());
    return paths;
}

}  // namespace

ContentLibrary::ContentLibrary(Engine& engine, std::filesystem::path root)
    : m_Engine(engine), m_Root(std::move(root)), m_Templates(std::make_unique<Scene>(engine, "Templates", false)) {}

// Defined here, where the types behind the unique_ptrs are complete; the header only declares
// Scene and SceneRead.
ContentLibrary::~ContentLibrary() = default;

const SceneTemplate* ContentLibrary::GetScene(std::string_view name) {
    float progress = 0.0f;
    bool failed = false;
    // Relies on a whole step finishing the read in one call, since an unfinished one would give
    // null here as well.
    return ReadScene(name, true, progress, failed);
}

const SceneTemplate* ContentLibrary::ReadSceneStep(std::string_view name, float& progress, bool& failed) {
    return ReadScene(name, false, progress, failed);
}

const SceneTemplate* ContentLibrary::ReadScene(std::string_view name, bool whole, float& progress, bool& failed) {
    // These stand for a kept scene and for a read that ends in this call; only an unfinished read
    // lowers the progress.
    failed = false;
    progress = 1.0f;
    if (const auto found = m_Scenes.find(name); found != m_Scenes.end()) return found->second.get();
    const std::string sceneName(name);
    // An unfinished read waits here between calls. GetScene finds it too, and finishes it instead
    // of starting over.
    auto read = m_SceneReads.find(name);
    if (read == m_SceneReads.end())
        read = m_SceneReads.emplace(sceneName, std::make_unique<SceneRead>(*this, sceneName)).first;
    bool complete = false;
    // Attempt returns true for any step that did not fail, so `complete` tells a finished scene
    // from one that needs more calls. It returns false at once for a scene that failed before, and
    // the new read is then dropped unused.
    const bool stepped = Attempt(Loader::SceneKey(sceneName), [&](Loader&) { complete = read->second->Step(whole); });
    if (!stepped || complete) {
        // A failed read takes what it built with it.
        std::unique_ptr<SceneTemplate> scene = stepped ? read->second->TakeScene() : nullptr;
        // The scene must be taken out first, as erasing destroys the read. The iterator is still
        // good after the step, because a map's entries stay put when others are added.
        m_SceneReads.erase(read);
        failed = !stepped;
        return scene ? m_Scenes.emplace(sceneName, std::move(scene)).first->second.get() : nullptr;
    }
    progress = read->second->Progress();
    return nullptr;
}

GameObject* ContentLibrary::GetPrefab(std::string_view path) {
    if (const auto found = m_Prefabs.find(path); found != m_Prefabs.end()) return found->second;
    const std::string key(path);
    // The map holds a plain pointer: the object itself lives in the template scene.
    const bool loaded = Attempt(key, [&](Loader& loader) { m_Prefabs.emplace(key, &loader.ReadPrefab(key)); });
    return loaded ? m_Prefabs.find(path)->second : nullptr;
}

Asset* ContentLibrary::GetAsset(std::string_view path) {
    std::string failure;
    return LoadAsset(path, failure, true);
}

Asset* ContentLibrary::GetAssetQuietly(std::string_view path, std::string& failure) {
    return LoadAsset(path, failure, false);
}

Asset* ContentLibrary::LoadAsset(std::string_view path, std::string& failure, bool logFailure) {
    if (const auto found = m_Assets.find(path); found != m_Assets.end()) return found->second.get();
    const std::string key(path);
    const bool loaded = Attempt(
        key,
        [&](Loader& loader) {
            std::string className;
            std::unique_ptr<Asset> asset = loader.ReadAsset(key, className);
            // Stored along with the asset, after the read succeeded, so a failed file leaves
            // neither entry.
            m_AssetClasses.emplace(key, std::move(className));
            m_Assets.emplace(key, std::move(asset));
        },
        logFailure);
    if (loaded) return m_Assets.find(path)->second.get();
    // The entry is there whenever Attempt returned false: it was found at the start or added in
    // the catch. On success `failure` is left untouched.
    failure = m_Failures.find(path)->second.message;
    return nullptr;
}

Asset& ContentLibrary::AddAsset(std::string path, std::unique_ptr<Asset> asset) {
    asset->Bind(&m_Engine, path);
    Asset& added = *asset;
    // An asset already under this path is replaced and destroyed, so pointers to it end here.
    // Since LoadAsset looks at the kept assets first, the new one is found even where reading the
    // path had failed.
    m_Assets[std::move(path)] = std::move(asset);
    return added;
}

bool ContentLibrary::Attempt(const std::string& key, const std::function<void(Loader&)>& load, bool logFailure) {
    if (m_Failures.contains(key)) return false;
    // Popped on every way out, so a later request is not taken for a cycle.
    struct LoadingMark {
        ContentLibrary& library;
        ~LoadingMark() {
            library.m_Loading.pop_back();
            // The journal is emptied only when the outermost load ends; until then a file further
            // out may still fail and need it.
            if (library.m_Loading.empty()) library.m_KeptDuringLoad.clear();
        }
    };
    const std::size_t keptBefore = m_KeptDuringLoad.size();
    InFlight loading;
    loading.key = key;
    m_Loading.push_back(std::move(loading));
    // Made after the push, so that its destructor pops this load's own entry.
    const LoadingMark mark{*this};
    Loader loader(*this);
    try {
        load(loader);
        // Reached only when the load did not throw. Files it needed finished earlier and so stand
        // before it in the journal.
        m_KeptDuringLoad.push_back(key);
        return true;
    } catch (const ContentError& error) {
        // Nested loads have popped their entries, so the back is this file. If it was never handed
        // out, nothing kept can point at it and the files it needed stay.
        if (m_Loading.back().handedOut) ForgetKeptSince(keptBefore);
        const std::string message = error.Within(FileOf(key).generic_string()).what();
        // An error passed up from a needed file brings that file's message as the root cause.
        // Without one the trouble began here, and this message serves as both.
        Remember(key, message, error.RootCause().empty() ? message : error.RootCause(), logFailure);
        return false;
    }
}

ContentLibrary::InFlight* ContentLibrary::FindInFlight(std::string_view key) {
    // The pointer stays good while nested loads push and pop behind the entry, and ends when the
    // entry's own load does.
    const auto found =
        std::find_if(m_Loading.begin(), m_Loading.end(), [&](const InFlight& f) { return f.key == key; });
    return found == m_Loading.end() ? nullptr : &*found;
}

void ContentLibrary::ForgetKeptSince(std::size_t count) {
    // With `count` 2 and 5 entries, those at 2, 3 and 4 go, and the two older ones stay.
    for (std::size_t i = count; i < m_KeptDuringLoad.size(); ++i) Forget(m_KeptDuringLoad[i]);
    m_KeptDuringLoad.resize(count);
    m_Templates->CollectDestroyed(0.0);
}

void ContentLibrary::Forget(const std::string& key) {
    // Not a failure of its own: asked for again, it is read again (and then
    // meets the remembered failure of the file it pointed at).
    if (const auto prefab = m_Prefabs.find(key); prefab != m_Prefabs.end()) {
        // Destroyed before the entry is erased, as the entry holds the pointer.
        m_Templates->Destroy(*prefab->second);
        m_Prefabs.erase(prefab);
    }
    // A key belongs to a template or an asset; erasing one that is absent does nothing, so the
    // kind need not be known.
    m_Assets.erase(key);
    m_AssetClasses.erase(key);
}

void ContentLibrary::Remember(const std::string& key, const std::string& message, const std::string& rootCause,
                              bool logFailure) {
    m_Failures.emplace(key, Failure{message, rootCause});
    if (logFailure) m_Engine.GetLog().Error("Content", message);
}

std::filesystem::path ContentLibrary::FileOf(std::string_view key) const {
    // The ending is appended as text: replacing a path's extension would cut a name that has a dot
    // in it.
    return m_Root / (std::string(key) + std::string(ContentExtension));
}

bool ContentLibrary::Check(const std::string& path) {
    // Scenes are kept by name but fail under their path: "scenes/Level_1" is asked for as
    // "Level_1".
    if (Loader::IsScenePath(path)) return GetScene(path.substr(path.find('/') + 1)) != nullptr;
    if (Loader::IsPrefabPath(path)) return GetPrefab(path) != nullptr;
    return GetAsset(path) != nullptr;
}

std::optional<std::string> ContentLibrary::CheckAll(std::string_view firstScene,
                                                    std::span<const SceneLoadedByCode> loadedByCode) {
    std::error_code error;
    if (!std::filesystem::is_directory(m_Root, error))
        return "no content folder at \"" + m_Root.generic_string() + "\"";
    // The game cannot start without it, whatever else is there.
    if (!Check(Loader::SceneKey(firstScene))) return m_Failures.find(Loader::SceneKey(firstScene))->second.rootCause;
    // Named before the files are read, so a missing one is put down to the code that loads it.
    for (const SceneLoadedByCode& scene : loadedByCode)
        m_NamedScenes.try_emplace(std::string(scene.name), "the game's code (" + std::string(scene.loader) + ")");
    std::string problem;
    for (const std::string& path : ContentPaths(m_Root, problem)) {
        if (Loader::IsSkipped(path) || Check(path)) continue;
        return m_Failures.find(path)->second.rootCause;
    }
    // Comes after the loop, so a bad file among those that were listed is reported before the
    // listing trouble.
    if (!problem.empty()) return problem;
    return CheckNamedScenes();
}

std::optional<std::string> ContentLibrary::CheckNamedScenes() {
    // Every scene file is read by now, so these are kept ones or missing
    // ones; a map keeps its place while a load adds to it.
    for (const auto& [scene, namedAt] : m_NamedScenes) {
        if (GetScene(scene)) continue;
        // Reads like: the game's code (the level buttons): the scene "Level_9" did not load,
        // followed by the root cause.
        return namedAt + ": the scene \"" + scene +
               "\" did not load: " + m_Failures.find(Loader::SceneKey(scene))->second.rootCause;
    }
    return std::nullopt;
}

}  // namespace Platform
