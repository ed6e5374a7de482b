#pragma once
// Scene loading by name. A load replaces the active scene at the end of the
// frame (phase 9): every object of the old scene goes, data assets, the
// preferences, the language and the volume stay. A background load spreads
// the work over frames and reports its progress from 0 to 1.

#include <memory>
#include <string>
#include <vector>

namespace Platform {

class Engine;
class Scene;
struct SceneTemplate;

class SceneLoad {
public:
    explicit SceneLoad(std::string sceneName) : m_SceneName(std::move(sceneName)) {}
    const std::string& SceneName() const { return m_SceneName; }
    float Progress() const { return m_Progress; }
    bool IsDone() const { return m_Done; }
    bool Failed() const { return m_Failed; }

private:
    friend class SceneManager;
    std::string m_SceneName;
    float m_Progress = 0.0f;
    bool m_Done = false;
    bool m_Failed = false;
    int m_Stage = 0;
};

class SceneManager {
public:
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
    void StepBackgroundLoad();

    Engine& m_Engine;
    std::unique_ptr<Scene> m_Active;
    std::string m_Requested;
    std::vector<std::unique_ptr<SceneLoad>> m_Background;
};

}  // namespace Platform
