/*
 * Plays one clip on a voice it keeps, so that Stop can end it, and one-shots on voices it does not
 * keep.
 */
#include "Platform/Audio/AudioSource.h"

#include "Platform/Audio/AudioClip.h"
#include "Platform/Audio/AudioSystem.h"
#include "Platform/Content/Authored.h"
#include "Platform/Core/Engine.h"

namespace Platform {

void AudioSource::Read(Authored& a) {
    a("clip", m_Clip);
    a("volume", m_Volume);
    a("pitch", m_Pitch);
    a("loop", m_Loop);
    a("playOnAwake", m_PlayOnAwake);
}

void AudioSource::OnCreate() {
    if (m_PlayOnAwake) Play();
}

// A hidden or destroyed source (both disable it) falls silent.
void AudioSource::OnDisable() { Stop(); }

// Playing again starts the clip over.
void AudioSource::Play() {
    if (!m_Clip) return;
    // Stopping comes before m_Voice is overwritten; otherwise the old voice would play on with no
    // handle to stop it.
    Stop();
    // Set even if the play below returns NoVoice, so IsPlaying does not depend on a device.
    m_Playing = true;
    m_Voice = GetEngine().GetAudio().Play(*m_Clip, PlayedSound{m_Clip->m_Name, m_Volume, m_Pitch, m_Loop, false});
}

void AudioSource::Stop() {
    m_Playing = false;
    if (m_Voice == NoVoice) return;
    GetEngine().GetAudio().Stop(m_Voice);
    m_Voice = NoVoice;
}

// A source at volume 0.5 with a scale of 0.5 plays at 0.25.
void AudioSource::PlayOneShot(const AudioClip& clip, float volumeScale) {
    GetEngine().GetAudio().Play(clip, PlayedSound{clip.m_Name, m_Volume * volumeScale, m_Pitch, false, true});
}

}  // namespace Platform
