#pragma once
// The engine's own state, in one object that App/ or a test creates: the
// clock, the random generator, the log, input, delayed calls, the content
// library, the active scene and the services. Frame() is the frame; its
// phases are named in order there.

#include <cstdint>
#include <filesystem>
#include <memory>

#include "Platform/Audio/AudioSystem.h"
#include "Platform/Content/ComponentRegistry.h"
#include "Platform/Content/ContentLibrary.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Random.h"
#include "Platform/Core/Scene.h"
#include "Platform/Core/SceneManager.h"
#include "Platform/Core/Scheduler.h"
#include "Platform/Core/Time.h"
#include "Platform/Input/Input.h"
#include "Platform/Math/Math.h"
#include "Platform/Services/AdService.h"
#include "Platform/Services/Application.h"
#include "Platform/Services/LocalizationService.h"
#include "Platform/Services/PreferenceStore.h"
#include "Platform/UI/UISystem.h"

namespace Platform {

struct EngineSettings {
    std::uint64_t seed = 1;
    std::filesystem::path contentRoot = "content";
    // Where the preferences live; empty keeps them in memory (tests).
    std::filesystem::path preferencesFile;
    bool echoLog = true;
};

class Engine {
public:
    explicit Engine(EngineSettings settings = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    Log& GetLog() { return m_Log; }
    Time& GetTime() { return m_Time; }
    Random& GetRandom() { return m_Random; }
    Input& GetInput() { return m_Input; }
    Scheduler& GetScheduler() { return m_Scheduler; }
    ComponentRegistry& Registry() { return m_Registry; }
    ContentLibrary& Content() { return *m_Content; }
    SceneManager& Scenes() { return *m_Scenes; }
    Scene& ActiveScene() { return m_Scenes->ActiveScene(); }
    // The active scene's physics world (its queries: OverlapSphere).
    PhysicsWorld& Physics() { return ActiveScene().Physics(); }
    PreferenceStore& Preferences() { return *m_Preferences; }
    Application& App() { return m_Application; }
    AudioSystem& GetAudio() { return m_Audio; }
    UISystem& GetUI() { return m_UI; }
    // The advertising service; a test or App/ may put another provider in.
    AdService& Ads() { return *m_Ads; }
    void SetAdService(std::unique_ptr<AdService> ads) { m_Ads = std::move(ads); }
    LocalizationService& Localization() { return *m_Localization; }

    // One frame, phases 2 to 9; the backend polls input before and renders after.
    // While a full-screen advert is up the game holds as when its window is
    // away (no clock, scene frame or delayed call; the sound paused): only the
    // pointer and the advert's own step run, and the frame is drawn.
    void Frame(float frameTime);

    // A copy of `source` (a template or a live object) with its authored values,
    // in the active scene, or below `parent`. Creation calls run at once.
    GameObject& Instantiate(const GameObject& source, Transform* parent = nullptr);
    GameObject& Instantiate(const GameObject& source, Vec3 position, Quat rotation, Transform* parent = nullptr);
    // Now (memory goes at the end of the frame) or after `seconds` of clock.
    void Destroy(GameObject& object, float seconds = 0.0f);
    // A copy of the template `source` at the place that is gone after
    // `lifetime` seconds of clock, as Instantiate and a timed Destroy make
    // it, but kept by the scene when its time is up and renewed for a later
    // spawn of the same template, so that spawning allocates nothing once
    // enough copies exist. Destroyed before its time, it is kept the same
    // way. A pointer to it is good for the frame only, as to any object that
    // goes. A `source` that is not a template is copied and destroyed as usual.
    GameObject& Spawn(const GameObject& source, Vec3 position, Quat rotation, float lifetime);
    // Makes kept copies of the template `source` until `count` exist, so
    // that the first spawns of a level make none either.
    void WarmCopies(const GameObject& source, int count);
    // As WarmCopies, asked by one of the components that may spawn `source`:
    // at least `fewest` copies, and one for each of them, up to `most`.
    void WarmCopiesFor(const GameObject& source, const Component& spawner, int fewest, int most);

    // Writes the preferences; called on an orderly quit.
    void Shutdown();

private:
    void HeldFrame(float frameTime);
    // A copy that runs nothing until the caller has placed and shown it.
    GameObject& HiddenCopy(const GameObject& source, Transform* parent);

    Log m_Log;
    Time m_Time;
    Random m_Random;
    Input m_Input;
    Scheduler m_Scheduler;
    ComponentRegistry m_Registry;
    AudioSystem m_Audio;
    UISystem m_UI;
    Application m_Application;
    std::unique_ptr<PreferenceStore> m_Preferences;
    std::unique_ptr<ContentLibrary> m_Content;
    std::unique_ptr<SceneManager> m_Scenes;
    std::unique_ptr<AdService> m_Ads = std::make_unique<NoFillAdService>();
    std::unique_ptr<LocalizationService> m_Localization;
};

}  // namespace Platform
