#pragma once
// Scene loading by name. A load replaces the active scene at the end of the
// frame (phase 9): every object of the old scene goes, data assets, the
// preferences, the language and the volume stay.
//
// A background load spreads the work over frames and reports how far it
// has gone, from 0 to 1: the scene's files are read and built a share a
// frame (ContentLibrary::ReadSceneStep; nothing when the scene is kept from
// an earlier load), up to `ReadShare`; then each frame makes at most
// `ObjectsPerFrame` of the new scene's objects, hidden, beside the running
// scene, up to `MadeShare` (from 0 when nothing was read); the frame after
// the last one the references are turned, the old scene goes and the new
// one starts, at 1. Each frame's share is a count, not a time, so a replay
// switches in the same frame on any machine.
//
// A load copies the scene's kept form but for the parts its components say
// it will never show (the levels not being played), so a level attempt
// copies one level, not all of them.

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace Platform {

class Copier;
class GameObject;
class Engine;
class Scene;
struct SceneTemplate;

class SceneLoad {
public:
    explicit SceneLoad(std::string sceneName);
    ~SceneLoad();
    SceneLoad(const SceneLoad&) = delete;
    SceneLoad& operator=(const SceneLoad&) = delete;

    const std::string& SceneName() const { return m_SceneName; }
    float Progress() const { return m_Progress; }
    bool IsDone() const { return m_Done; }
    bool Failed() const { return m_Failed; }

private:
    friend class SceneManager;
    enum class Stage { Read, Make, Switch };

    std::string m_SceneName;
    float m_Progress = 0.0f;
    bool m_Done = false;
    bool m_Failed = false;
    Stage m_Stage = Stage::Read;
    const SceneTemplate* m_Source = nullptr;
    // The new scene while its objects are made, and what makes them.
    std::unique_ptr<Scene> m_Staged;
    std::unique_ptr<Copier> m_Copier;
    std::size_t m_ObjectCount = 0;
    // Whether the scene's files were read for it (not kept from before).
    bool m_ReadsFiles = false;
};

class SceneManager {
public:
    // Objects a background load makes in one frame.
    static constexpr std::size_t ObjectsPerFrame = 400;
    // The share of a background load's progress that reading the files
    // stands for, when it reads them: most of the work of a first load.
    static constexpr float ReadShare = 0.8f;
    // Making the objects takes it to here; turning references and starting, to 1.
    static constexpr float MadeShare = 0.95f;

    explicit SceneManager(Engine& engine);
    ~SceneManager();

    // Replaces the active scene at the end of this frame.
    void LoadScene(std::string name);
    // Loads in the background; the scene becomes active once ready.
    SceneLoad& LoadSceneAsync(std::string name);
    const std::string& ActiveSceneName() const;
    Scene& ActiveScene() const { return *m_Active; }

    // Engine side ------------------------------------------------------------
    // Phase 9 of the frame: one step of a background load, or a requested load.
    void ApplyPendingLoad();
    // Makes `name` the active scene now (start-up and tests).
    bool LoadNow(const std::string& name);

private:
    bool Activate(const SceneTemplate& source);
    std::unique_ptr<Scene> NewScene(const SceneTemplate& source) const;
    static void PlanCopy(const SceneTemplate& source, Copier& copier);
    void Switch(std::unique_ptr<Scene> scene, const SceneTemplate& source, const std::vector<GameObject*>& roots);
    void StepBackgroundLoad();
    void ReadStep(SceneLoad& load);
    void MakeStep(SceneLoad& load);
    // Where the progress of making the objects starts.
    static float MadeFrom(const SceneLoad& load);
    void SwitchStep(SceneLoad& load);

    Engine& m_Engine;
    std::unique_ptr<Scene> m_Active;
    std::string m_Requested;
    std::vector<std::unique_ptr<SceneLoad>> m_Background;
};

}  // namespace Platform
