#pragma once
// Every sound effect by name, played from anywhere through the static
// PlaySound as overlapping one-shot voices of the gallery's audio source.

#include <map>
#include <string>
#include <vector>

#include "Platform/Core/Component.h"

namespace Platform {
class AudioClip;
class AudioSource;
}  // namespace Platform

class SoundGallery : public Platform::Component {
public:
    static constexpr const char* TypeName = "SoundGallery";

    static SoundGallery* MainSoundGallery() { return m_MainSoundGallery; }

    // A name the gallery lacks plays nothing.
    static void PlaySound(const std::string& sound);
    static void PlaySound(const std::string& sound, float pitch);

    void Read(Platform::Authored& a) override;

    std::vector<Platform::AudioClip*> sounds;
    std::map<std::string, Platform::AudioClip*> SoundList;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    static Platform::AudioSource* MainSource();
    void PlayClip(Platform::AudioSource& source, const std::string& sound) const;

    static inline SoundGallery* m_MainSoundGallery = nullptr;
};
