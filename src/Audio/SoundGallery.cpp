/*
 * Maps clip names to clips on creation; the static calls look sounds up there through the gallery
 * created last. They share one audio source, so a pitch or volume set for one call stays for later
 * ones. Without a gallery or a source nothing happens.
 */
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
        // PlayClip dereferences what it finds, so null entries must stay out of the map.
        if (!sounds[i]) continue;
        // A second clip of the same name is kept under the name and its index.
        std::string key = sounds[i]->m_Name;
        // With "Hit" at 0 and 2, the keys become "Hit" and "Hit2".
        if (SoundList.contains(key)) key += std::to_string(i);
        SoundList[key] = sounds[i];
    }
}

void SoundGallery::OnDestroy() {
    if (m_MainSoundGallery == this) m_MainSoundGallery = nullptr;
}

void SoundGallery::PlaySound(const std::string& sound) {
    if (Platform::AudioSource* source = MainSource()) {
        source->m_Pitch = 1.0f;
        source->m_Volume = 1.0f;
        m_MainSoundGallery->PlayClip(*source, sound);
    }
}

void SoundGallery::PlaySound(const std::string& sound, float pitch) {
    if (Platform::AudioSource* source = MainSource()) {
        // The pitch stays on the source until the next plain PlaySound.
        source->m_Pitch = pitch;
        // The volume is not set here, so it stays as the source last had it.
        m_MainSoundGallery->PlayClip(*source, sound);
    }
}

Platform::AudioSource* SoundGallery::MainSource() {
    return m_MainSoundGallery ? m_MainSoundGallery->GetComponent<Platform::AudioSource>() : nullptr;
}

void SoundGallery::PlayClip(Platform::AudioSource& source, const std::string& sound) const {
    const auto found = SoundList.find(sound);
    if (found != SoundList.end()) source.PlayOneShot(*found->second);
}
