#pragma once
// A source of sound on an object: one clip that plays, stops and loops, and
// any number of overlapping one-shot plays.

#include "Platform/Audio/AudioOutput.h"
#include "Platform/Core/Component.h"

namespace Platform {

class AudioClip;

class AudioSource : public Component {
public:
    static constexpr const char* TypeName = "AudioSource";

    void Read(Authored& a) override;

    void Play();
    void Stop();
    void PlayOneShot(const AudioClip& clip, float volumeScale = 1.0f);
    bool IsPlaying() const { return m_Playing; }

    AudioClip* m_Clip = nullptr;
    float m_Volume = 1.0f;
    float m_Pitch = 1.0f;
    bool m_Loop = false;
    bool m_PlayOnAwake = false;

protected:
    void OnCreate() override;
    void OnDisable() override;

private:
    bool m_Playing = false;
    // The clip's voice on the device; one-shots are not kept, they run out.
    VoiceId m_Voice = NoVoice;
};

}  // namespace Platform
