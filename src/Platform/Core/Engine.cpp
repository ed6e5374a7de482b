#include "Platform/Core/Engine.h"

#include <array>

#include "Platform/Core/Copier.h"

namespace Platform {

namespace {
std::unique_ptr<PreferenceStore> OpenPreferences(Log& log, const std::filesystem::path& file) {
    if (file.empty()) return std::make_unique<PreferenceStore>(log);
    return std::make_unique<PreferenceStore>(log, file);
}
}  // namespace

Engine::Engine(EngineSettings settings)
    : m_Random(settings.seed),
      m_Scheduler(m_Log),
      m_Application(m_Log),
      m_Preferences(nullptr),
      m_Content(nullptr),
      m_Scenes(nullptr) {
    m_Log.SetEcho(settings.echoLog);
    m_Preferences = OpenPreferences(m_Log, settings.preferencesFile);
    m_Content = std::make_unique<ContentLibrary>(*this, settings.contentRoot);
    m_Localization = std::make_unique<LocalizationService>(*this);
    m_Scenes = std::make_unique<SceneManager>(*this);
}

Engine::~Engine() {
    // The scene goes first: its last calls may still reach assets and services.
    m_Scenes.reset();
    // Then the adverts drawn over it, whose pictures the content holds.
    m_Ads.reset();
    m_Content.reset();
}

void Engine::Frame(float frameTime) {
    m_Audio.Hold(m_Ads->HoldsTheGame());
    if (m_Audio.Held()) return HeldFrame(frameTime);
    // 1. Input was polled by the backend before this call.
    // 2. Time advances (capped, see Time::MaxFrameTime).
    m_Time.Advance(frameTime);
    m_UI.Dispatch(m_Input);  // 2b. The pointer's press or release reaches the buttons under it.
    m_Ads->Step(frameTime);  // 2c. The advert service's events reach their callbacks.
    Scene& scene = ActiveScene();
    // 3. Components that are active and not yet started get their start call.
    scene.RunStarts();
    // 4. Physics: fixed steps of 1/50 s for the time accumulated, each followed
    //    by its trigger entries.
    scene.Physics().Simulate(m_Time.DeltaTime());
    // 5. Every active component's per-frame step, in creation order.
    scene.RunUpdates();
    // 6. Due delayed calls, earliest first; step functions whose wait is over.
    m_Scheduler.RunDue(m_Time.Clock());
    // 7. Late steps (the camera follows after everything has moved).
    scene.RunLateUpdates();
    // 8. Timed destroys that are due, and this frame's destroyed objects, go.
    scene.CollectDestroyed(m_Time.Clock());
    // 9. A requested scene load happens here, at the end of the frame.
    m_Scenes->ApplyPendingLoad();
    // 9b. What was shown during the frame, and a scene loaded just now, gets
    //     its start call before anything is drawn: a screen shown by a step
    //     or a delayed call is drawn first with its set-up done, not with
    //     its authored placeholders, and a reloaded scene with its cover.
    ActiveScene().RunStarts();
    // 10. The backend renders and presents after this call.
}

// The advert on the screen takes the pointer and counts its own seconds.
void Engine::HeldFrame(float frameTime) {
    m_Time.Hold(frameTime);
    m_UI.Dispatch(m_Input);
    m_Ads->Step(frameTime);
}

GameObject& Engine::Instantiate(const GameObject& source, Transform* parent) {
    GameObject& copy = HiddenCopy(source, parent);
    copy.SetActive(source.ActiveSelf());
    return copy;
}

GameObject& Engine::Instantiate(const GameObject& source, Vec3 position, Quat rotation, Transform* parent) {
    GameObject& copy = HiddenCopy(source, parent);
    copy.GetTransform().SetPositionAndRotation(position, rotation);
    copy.SetActive(source.ActiveSelf());
    return copy;
}

GameObject& Engine::HiddenCopy(const GameObject& source, Transform* parent) {
    Scene& target = parent ? parent->Object().GetScene() : ActiveScene();
    Copier copier;
    const std::array<GameObject* const, 1> roots{const_cast<GameObject*>(&source)};
    return *copier.Copy(roots, target, parent).front();
}

void Engine::Destroy(GameObject& object, float seconds) {
    if (seconds > 0.0f)
        object.GetScene().DestroyAt(object, m_Time.Clock() + static_cast<double>(seconds));
    else
        object.GetScene().Destroy(object);
}

GameObject& Engine::Spawn(const GameObject& source, Vec3 position, Quat rotation, float lifetime) {
    if (!source.IsTemplate()) {
        GameObject& copy = Instantiate(source, position, rotation);
        Destroy(copy, lifetime);
        return copy;
    }
    return ActiveScene().SpawnPooled(source, position, rotation, m_Time.Clock() + static_cast<double>(lifetime));
}

void Engine::WarmCopies(const GameObject& source, int count) {
    if (source.IsTemplate()) ActiveScene().WarmPool(source, count);
}

void Engine::WarmCopiesFor(const GameObject& source, const Component& spawner, int fewest, int most) {
    if (source.IsTemplate()) ActiveScene().WarmPoolFor(source, spawner, fewest, most);
}

void Engine::Shutdown() { m_Preferences->Flush(); }

}  // namespace Platform
