#include "Audio/SoundGallery.h"

#include "Platform/Audio/AudioClip.h"
#include "Platform/Audio/AudioSource.h"
#include "Platform/Content/Authored.h"
#include "Platform/Core/GameObject.h"

void SoundGallery::Read(Platform::Authored& a) { a("sounds", sounds); }

void SoundGallery::OnCreate() {
    m_MainSoundGallery = this;
    SoundList.clear();
    for (std::size_t i = 0; i < sounds.size(); ++i) {
        if (!sounds[i]) continue;
        // A second clip of the same name is kept under the name and its index.
        std::string key = sounds[i]->m_Name;
        if (SoundList.contains(key)) key += std::to_string(i);
        SoundList[key] = sounds[i];
    }
}

void SoundGallery::OnDestroy() {
    if (m_MainSoundGallery == this) m_MainSoundGallery = nullptr;
}

Platform::AudioSource* SoundGallery::Source() const { return GetComponent<Platform::AudioSource>(); }

void SoundGallery::PlaySound(const std::string& sound) {
    SoundGallery* gallery = m_MainSoundGallery;
    if (!gallery) return;
    Platform::AudioSource* source = gallery->Source();
    if (!source) return;
    source->m_Pitch = 1.0f;
    source->m_Volume = 1.0f;
    const auto found = gallery->SoundList.find(sound);
    if (found != gallery->SoundList.end()) source->PlayOneShot(*found->second);
}

void SoundGallery::PlaySound(const std::string& sound, float pitch) {
    SoundGallery* gallery = m_MainSoundGallery;
    if (!gallery) return;
    Platform::AudioSource* source = gallery->Source();
    if (!source) return;
    source->m_Pitch = pitch;
    const auto found = gallery->SoundList.find(sound);
    if (found != gallery->SoundList.end()) source->PlayOneShot(*found->second);
}
