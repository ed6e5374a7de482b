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

void AudioSource::OnDisable() { m_Playing = false; }

void AudioSource::Play() {
    if (!m_Clip) return;
    m_Playing = true;
    GetEngine().GetAudio().Record(PlayedSound{m_Clip->m_Name, m_Volume, m_Pitch, m_Loop, false});
}

void AudioSource::Stop() { m_Playing = false; }

void AudioSource::PlayOneShot(const AudioClip& clip, float volumeScale) {
    GetEngine().GetAudio().Record(PlayedSound{clip.m_Name, m_Volume * volumeScale, m_Pitch, false, true});
}

}  // namespace Platform
