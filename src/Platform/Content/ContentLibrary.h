#pragma once
// The content library: every scene, template (prefab) and data asset under
// content/, each read and checked once and then kept. A scene's kept form is
// a tree of templates, so reloading a scene (every level attempt does) copies
// objects and never reads or parses a file again. Data assets live here too,
// which is why they survive scene loads.
//
// Files (JSON):
//   content/scenes/<Name>.json    a scene: "objects" (a tree), optional "fog"
//   content/prefabs/<path>.json   a template: one object tree
//   content/<path>.json with "asset": "<Type>"   a data asset
// A bad file gives one error naming the file, the object path and the field,
// and nothing of it is kept.
//
// Reading a file recurses: into children, and into the files it needs. Both
// have a stated depth, checked before the recursion goes further, so that
// no file, however made, can run the game out of stack.

#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Content/Asset.h"
#include "Platform/Render/RenderSettings.h"

namespace Platform {

class Engine;
class GameObject;
class Scene;

// Levels of objects in one tree, counting the objects inside prefab copies:
// a scene's root is level 1, a copy of a 3-level prefab at level 2 takes
// levels 2 to 4.
inline constexpr int MaxObjectNesting = 64;
// Files being read for one another at once: a scene that copies a prefab
// whose component names an asset that names another prefab is 4.
inline constexpr std::size_t MaxFileNesting = 16;

// A scene the game's code loads by a name of its own, and what loads it
// ("the level buttons"), for the check's message when it is missing.
struct SceneLoadedByCode {
    std::string_view name;
    std::string_view loader;
};
class Component;

struct SceneTemplate {
    std::string name;
    std::vector<GameObject*> roots;  // in the library's template scene
    RenderSettings render;
    // The scene's components whose class names parts of the scene a copy
    // of it leaves out, in the order of the tree.
    std::vector<const Component*> partsNamers;
};

class ContentLibrary {
public:
    ContentLibrary(Engine& engine, std::filesystem::path root);
    ~ContentLibrary();
    ContentLibrary(const ContentLibrary&) = delete;
    ContentLibrary& operator=(const ContentLibrary&) = delete;

    const std::filesystem::path& Root() const { return m_Root; }

    // Null, with one error logged, when the scene is missing or bad.
    const SceneTemplate* GetScene(std::string_view name);
    // The same read a share at a time, for a load spread over frames. Each
    // call does one step: the text read and split into parts; then parts
    // parsed, SceneTextPerStep bytes of text at most (more only when one
    // part is larger); then parts built, until SceneObjectsPerStep objects
    // (counting those of the templates they copy) were made; then the
    // references turned. The shares are counts, not times, so that a replay
    // reads a scene in the same frames on any machine. The scene once it is
    // complete (at once when kept); null while the read goes on; null with
    // `failed` set when it is missing or bad (one error, as GetScene).
    // `progress` says how far the read has gone, from 0 to 1.
    const SceneTemplate* ReadSceneStep(std::string_view name, float& progress, bool& failed);
    static constexpr std::size_t SceneTextPerStep = 64 * 1024;
    static constexpr std::size_t SceneObjectsPerStep = 1000;
    // "prefabs/Coin": the template's root object, or null with one error.
    GameObject* GetPrefab(std::string_view path);
    // "data/DataStorage": the asset, or null with one error.
    Asset* GetAsset(std::string_view path);
    template <class T>
    T* GetAsset(std::string_view path) {
        return dynamic_cast<T*>(GetAsset(path));
    }
    // As GetAsset, for a caller that reports a failure in its own line, with
    // whoever needed the file: the failure is remembered, not logged, and
    // `failure` says why (also when an earlier request met it).
    Asset* GetAssetQuietly(std::string_view path, std::string& failure);
    // An asset made in code (tests, generated content) under a content path.
    Asset& AddAsset(std::string path, std::unique_ptr<Asset> asset);

    // Every scene and data asset kept so far, in path order (after CheckAll:
    // every one under the root).
    template <class Visit>
    void ForEachKeptScene(Visit visit) const {
        for (const auto& [name, scene] : m_Scenes) visit(*scene);
    }
    template <class Visit>
    void ForEachKeptPrefab(Visit visit) const {
        for (const auto& [path, root] : m_Prefabs) visit(path, *root);
    }
    template <class Visit>
    void ForEachKeptAsset(Visit visit) const {
        for (const auto& [path, asset] : m_Assets) visit(path, *asset);
    }

    // The never-live scene that holds every template.
    Scene& Templates() { return *m_Templates; }

    // Loads the first scene, every scene, prefab and asset below the root,
    // every scene the game's code loads by name and every scene that a
    // field names. Returns the first error, or nothing when the game can
    // start and load all it names.
    std::optional<std::string> CheckAll(std::string_view firstScene,
                                        std::span<const SceneLoadedByCode> loadedByCode = {});

private:
    class Loader;
    class SceneRead;

    const SceneTemplate* ReadScene(std::string_view name, bool whole, float& progress, bool& failed);

    struct Failure {
        std::string message;
        // The message of the file where the trouble started (this one's, or
        // that of a bad file it needs).
        std::string rootCause;
    };

    // A file being read. Files may point at each other (a catalogue names
    // the runner template whose component names the catalogue), so one that
    // is still being read can be handed out to a file it needs.
    struct InFlight {
        std::string key;
        GameObject* root = nullptr;  // a template's root, once made
        Asset* asset = nullptr;      // an asset, once made
        std::string assetClass;
        // Pointed at before it was complete: if it fails, whatever was kept
        // since it started may point at it and goes too.
        bool handedOut = false;
    };

    // Runs `load` for the file of `key` (its content path: "scenes/Level_1",
    // "prefabs/Coin") unless it failed before. A failure is logged once and
    // remembered, so asking again neither logs nor reads.
    bool Attempt(const std::string& key, const std::function<void(Loader&)>& load, bool logFailure = true);
    Asset* LoadAsset(std::string_view path, std::string& failure, bool logFailure);
    void Remember(const std::string& key, const std::string& message, const std::string& rootCause, bool logFailure);
    std::filesystem::path FileOf(std::string_view key) const;
    InFlight* FindInFlight(std::string_view key);
    // Drops the files kept since the journal had `count` entries.
    void ForgetKeptSince(std::size_t count);
    void Forget(const std::string& key);
    bool Check(const std::string& path);
    std::optional<std::string> CheckNamedScenes();

    Engine& m_Engine;
    std::filesystem::path m_Root;
    std::unique_ptr<Scene> m_Templates;
    std::map<std::string, std::unique_ptr<SceneTemplate>, std::less<>> m_Scenes;
    // Scenes being read a share at a time.
    std::map<std::string, std::unique_ptr<SceneRead>, std::less<>> m_SceneReads;
    std::map<std::string, GameObject*, std::less<>> m_Prefabs;
    std::map<std::string, std::unique_ptr<Asset>, std::less<>> m_Assets;
    // The class each asset file named, for messages.
    std::map<std::string, std::string, std::less<>> m_AssetClasses;
    std::map<std::string, Failure, std::less<>> m_Failures;
    // Files being read now, outermost first (a deque: entries stay put while
    // nested reads come and go).
    std::deque<InFlight> m_Loading;
    // Scenes that the code or fields name, each with the place of the first
    // that named it ("content/scenes/Splash.json: Splash/Control: m_NextSceneName").
    std::map<std::string, std::string, std::less<>> m_NamedScenes;
    // Files kept during the outermost read now going on, in order.
    std::vector<std::string> m_KeptDuringLoad;
};

}  // namespace Platform
