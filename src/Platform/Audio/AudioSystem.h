#pragma once
// Sound output. The global volume scales every sound and survives scene
// loads. Every play is recorded so it can be checked (headless runs, tests,
// and a window run compared with a headless one); a backend's device output,
// when one is open, plays it as well.

#include <cstddef>
#include <set>
#include <string>

#include "Platform/Audio/AudioOutput.h"
#include "Platform/Audio/PlayedSounds.h"

namespace Platform {

class AudioClip;
struct SceneTemplate;

class AudioSystem {
public:
    float GlobalVolume() const { return m_GlobalVolume; }
    void SetGlobalVolume(float volume);

    // Called by audio sources: recorded, and played on the device if one is
    // open. The voice plays until it ends or is stopped.
    VoiceId Play(const AudioClip& clip, PlayedSound sound);
    void Stop(VoiceId voice);

    // The backend's device, or null (the default): recording only. The
    // output must outlive its time here; the backend takes it out on close.
    void SetOutput(AudioOutput* output);
    bool HasOutput() const { return m_Output != nullptr; }
    // The game holds (a full-screen advert is up): the device's voices pause.
    void Hold(bool held);
    bool Held() const { return m_Held; }
    // The device reads every clip the scene may play (SceneClips.h) as the
    // scene loads; once for each scene and device, since a kept scene names
    // the same clips at every reload.
    void PreloadClipsOf(const SceneTemplate& scene);

    void Record(PlayedSound sound);
    const PlayedSounds& Played() const { return m_Played; }
    std::size_t PlayCount(const std::string& clip) const;
    void ClearRecord() { m_Played.Clear(); }

    static constexpr std::size_t KeptSounds = 1024;

private:
    float m_GlobalVolume = 1.0f;
    AudioOutput* m_Output = nullptr;
    bool m_Held = false;
    std::set<const SceneTemplate*> m_PreloadedScenes;
    PlayedSounds m_Played{KeptSounds};
};

}  // namespace Platform
