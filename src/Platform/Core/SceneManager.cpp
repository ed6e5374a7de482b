#include "Platform/Core/SceneManager.h"

#include "Platform/Core/Copier.h"
#include "Platform/Core/Engine.h"

namespace Platform {

SceneManager::SceneManager(Engine& engine) : m_Engine(engine), m_Active(std::make_unique<Scene>(engine, "", true)) {}

SceneManager::~SceneManager() { m_Active.reset(); }

void SceneManager::LoadScene(std::string name) { m_Requested = std::move(name); }

SceneLoad& SceneManager::LoadSceneAsync(std::string name) {
    m_Background.push_back(std::make_unique<SceneLoad>(std::move(name)));
    return *m_Background.back();
}

const std::string& SceneManager::ActiveSceneName() const { return m_Active->Name(); }

void SceneManager::ApplyPendingLoad() {
    StepBackgroundLoad();
    if (m_Requested.empty()) return;
    const std::string name = std::exchange(m_Requested, {});
    LoadNow(name);
}

bool SceneManager::LoadNow(const std::string& name) {
    const SceneTemplate* source = m_Engine.Content().GetScene(name);
    if (!source) return false;
    return Activate(*source);
}

void SceneManager::StepBackgroundLoad() {
    // One load at a time, oldest first; finished ones stay readable until the
    // next request so a loading bar can show 1.
    for (auto& load : m_Background) {
        if (load->m_Done) continue;
        switch (load->m_Stage++) {
            case 0:
                // Reading and checking the files (nothing when the scene is kept).
                if (!m_Engine.Content().GetScene(load->m_SceneName)) {
                    load->m_Failed = true;
                    load->m_Done = true;
                    load->m_Progress = 1.0f;
                } else {
                    load->m_Progress = 0.9f;
                }
                return;
            default: {
                const SceneTemplate* source = m_Engine.Content().GetScene(load->m_SceneName);
                load->m_Done = true;
                load->m_Progress = 1.0f;
                // Activation replaces the scene that holds whoever asked; the
                // request itself is kept here.
                const SceneLoad* finished = load.get();
                std::erase_if(m_Background,
                              [finished](const auto& other) { return other.get() != finished && other->m_Done; });
                if (source) Activate(*source);
                return;
            }
        }
    }
}

bool SceneManager::Activate(const SceneTemplate& source) {
    // The old scene goes first, with its last calls, so the new scene's
    // components register themselves as the current instances.
    m_Active->Unload();
    m_Active = std::make_unique<Scene>(m_Engine, source.name, true);
    m_Active->Render() = source.render;
    Copier copier;
    const std::vector<GameObject*> roots = copier.Copy(source.roots, *m_Active);
    for (std::size_t i = 0; i < roots.size(); ++i) roots[i]->SetActive(source.roots[i]->ActiveSelf());
    m_Engine.GetAudio().PreloadClipsOf(source);
    return true;
}

}  // namespace Platform
