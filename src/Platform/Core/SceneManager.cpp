#include "Platform/Core/SceneManager.h"

#include <algorithm>

#include "Platform/Core/ComponentType.h"
#include "Platform/Core/Copier.h"
#include "Platform/Core/Engine.h"

namespace Platform {

SceneLoad::SceneLoad(std::string sceneName) : m_SceneName(std::move(sceneName)) {}

SceneLoad::~SceneLoad() = default;

SceneManager::SceneManager(Engine& engine) : m_Engine(engine), m_Active(std::make_unique<Scene>(engine, "", true)) {}

SceneManager::~SceneManager() {
    m_Background.clear();
    m_Active.reset();
}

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
    const auto load = std::find_if(m_Background.begin(), m_Background.end(), [](const auto& l) { return !l->m_Done; });
    if (load == m_Background.end()) return;
    switch ((*load)->m_Stage) {
        case SceneLoad::Stage::Read:
            return ReadStep(**load);
        case SceneLoad::Stage::Make:
            return MakeStep(**load);
        case SceneLoad::Stage::Switch:
            return SwitchStep(**load);
    }
}

// Reading and checking the files, and building the kept form, a share a
// frame (nothing when it is kept); then the copy begins.
void SceneManager::ReadStep(SceneLoad& load) {
    float read = 0.0f;
    bool failed = false;
    load.m_Source = m_Engine.Content().ReadSceneStep(load.m_SceneName, read, failed);
    if (failed) {
        load.m_Failed = load.m_Done = true;
        load.m_Progress = 1.0f;
        return;
    }
    if (!load.m_Source) {
        load.m_ReadsFiles = true;
        load.m_Progress = ReadShare * read;
        return;
    }
    load.m_Staged = NewScene(*load.m_Source);
    load.m_Copier = std::make_unique<Copier>();
    PlanCopy(*load.m_Source, *load.m_Copier);
    load.m_Copier->Begin(load.m_Source->roots, *load.m_Staged);
    load.m_ObjectCount = std::max<std::size_t>(load.m_Copier->CountToCopy(load.m_Source->roots), 1);
    load.m_Progress = MadeFrom(load);
    load.m_Stage = SceneLoad::Stage::Make;
}

// The new scene's objects, hidden, a frame's share at a time.
void SceneManager::MakeStep(SceneLoad& load) {
    if (load.m_Copier->Step(ObjectsPerFrame)) load.m_Stage = SceneLoad::Stage::Switch;
    const float made = static_cast<float>(load.m_Copier->CopiedCount()) / static_cast<float>(load.m_ObjectCount);
    load.m_Progress = MadeFrom(load) + (MadeShare - MadeFrom(load)) * std::min(made, 1.0f);
}

float SceneManager::MadeFrom(const SceneLoad& load) { return load.m_ReadsFiles ? ReadShare : 0.0f; }

void SceneManager::SwitchStep(SceneLoad& load) {
    const std::vector<GameObject*> roots = load.m_Copier->Finish();
    load.m_Copier.reset();
    load.m_Done = true;
    load.m_Progress = 1.0f;
    // The switch replaces the scene that holds whoever asked; the request
    // itself is kept here, and the others that finished go.
    const SceneLoad* finished = &load;
    std::unique_ptr<Scene> scene = std::move(load.m_Staged);
    const SceneTemplate& source = *load.m_Source;
    std::erase_if(m_Background, [finished](const auto& other) { return other.get() != finished && other->m_Done; });
    Switch(std::move(scene), source, roots);
}

std::unique_ptr<Scene> SceneManager::NewScene(const SceneTemplate& source) const {
    auto scene = std::make_unique<Scene>(m_Engine, source.name, true);
    scene->Render() = source.render;
    return scene;
}

// What the scene's own components say it will never show stays out of the copy.
void SceneManager::PlanCopy(const SceneTemplate& source, Copier& copier) {
    LeftOutParts parts;
    for (const Component* namer : source.partsNamers) namer->Type().NameLeftOutParts(*namer, parts);
    copier.LeaveOut(parts);
}

bool SceneManager::Activate(const SceneTemplate& source) {
    std::unique_ptr<Scene> scene = NewScene(source);
    Copier copier;
    PlanCopy(source, copier);
    const std::vector<GameObject*> roots = copier.Copy(source.roots, *scene);
    Switch(std::move(scene), source, roots);
    return true;
}

void SceneManager::Switch(std::unique_ptr<Scene> scene, const SceneTemplate& source,
                          const std::vector<GameObject*>& roots) {
    // The old scene goes first, with its last calls, so the new scene's
    // components register themselves as the current instances when shown.
    m_Active->Unload();
    m_Active = std::move(scene);
    for (std::size_t i = 0; i < roots.size(); ++i) roots[i]->SetActive(source.roots[i]->ActiveSelf());
    m_Engine.GetAudio().PreloadClipsOf(source);
}

}  // namespace Platform
