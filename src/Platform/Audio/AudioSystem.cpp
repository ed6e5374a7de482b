/*
 * Passes plays and stops to the device, if there is one, and records each play either way. Volume
 * and hold are kept here, so a device set later receives them.
 */
#include "Platform/Audio/AudioSystem.h"

#include <algorithm>

#include "Platform/Audio/SceneClips.h"
#include "Platform/Content/ContentLibrary.h"
#include "Platform/Math/Math.h"

namespace Platform {

void AudioSystem::SetGlobalVolume(float volume) {
    m_GlobalVolume = Math::Clamp01(volume);
    if (m_Output) m_Output->SetGlobalVolume(m_GlobalVolume);
}

VoiceId AudioSystem::Play(const AudioClip& clip, PlayedSound sound) {
    // The device must get the sound before Record moves it away.
    const VoiceId voice = m_Output ? m_Output->Play(clip, sound) : NoVoice;
    Record(std::move(sound));
    return voice;
}

void AudioSystem::Stop(VoiceId voice) {
    if (m_Output && voice != NoVoice) m_Output->Stop(voice);
}

void AudioSystem::SetOutput(AudioOutput* output) {
    m_Output = output;
    // A new device has preloaded nothing yet.
    m_PreloadedScenes.clear();
    if (m_Output) m_Output->SetGlobalVolume(m_GlobalVolume);
    if (m_Output && m_Held) m_Output->Hold(true);
}

void AudioSystem::Hold(bool held) {
    // Holds do not nest: one Hold(false) ends any number of Hold(true) calls.
    if (held == m_Held) return;
    m_Held = held;
    if (m_Output) m_Output->Hold(held);
}

void AudioSystem::PreloadClipsOf(const SceneTemplate& scene) {
    // The device is tested first, so a scene is not marked as preloaded while there is none.
    if (!m_Output || !m_PreloadedScenes.insert(&scene).second) return;
    for (const AudioClip* clip : ClipsReachedFrom(scene.roots)) m_Output->Preload(*clip);
}

void AudioSystem::Record(PlayedSound sound) { m_Played.Add(std::move(sound)); }

// Counts only plays still in the ring, so never more than KeptSounds.
std::size_t AudioSystem::PlayCount(const std::string& clip) const {
    return static_cast<std::size_t>(
        std::count_if(m_Played.begin(), m_Played.end(), [&](const PlayedSound& s) { return s.clip == clip; }));
}

}  // namespace Platform
