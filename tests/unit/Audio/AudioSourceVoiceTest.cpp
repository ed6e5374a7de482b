// A source's clip on the device: the voice it started is the one stopped,
// by Stop, by playing again, and when the source's object is hidden or
// destroyed; one-shots run out on their own. A device that stands in here
// keeps what it was asked.

#include <gtest/gtest.h>

#include <vector>

#include "Platform/Audio/AudioClip.h"
#include "Platform/Audio/AudioOutput.h"
#include "Platform/Audio/AudioSource.h"
#include "support/EngineFixture.h"

namespace BrindleTest {
namespace {

class KeptOutput : public Platform::AudioOutput {
public:
    Platform::VoiceId Play(const Platform::AudioClip&, const Platform::PlayedSound&) override { return ++last; }
    void Stop(Platform::VoiceId voice) override { stopped.push_back(voice); }
    void SetGlobalVolume(float volume) override { this->volume = volume; }

    Platform::VoiceId last = Platform::NoVoice;
    std::vector<Platform::VoiceId> stopped;
    float volume = -1.0f;
};

class AudioSourceVoiceTest : public EngineFixture {
protected:
    AudioSourceVoiceTest() {
        engine.GetAudio().SetOutput(&output);
        clip.m_Name = "Music1";
        source = object.AddComponent<Platform::AudioSource>();
        source->m_Clip = &clip;
    }
    ~AudioSourceVoiceTest() override { engine.GetAudio().SetOutput(nullptr); }

    KeptOutput output;
    Platform::AudioClip clip;
    Platform::GameObject& object = scene().CreateObject("Music");
    Platform::AudioSource* source = nullptr;
};

TEST_F(AudioSourceVoiceTest, StopAndPlayingAgainEndTheVoiceThatPlays) {
    source->Play();
    source->Play();
    source->Stop();
    source->Stop();
    EXPECT_EQ(output.stopped, (std::vector<Platform::VoiceId>{1, 2}));
}

TEST_F(AudioSourceVoiceTest, AHiddenOrDestroyedSourceFallsSilent) {
    source->Play();
    object.SetActive(false);
    EXPECT_EQ(output.stopped, (std::vector<Platform::VoiceId>{1}));
    object.SetActive(true);
    source->Play();
    engine.Destroy(object);
    Step();
    EXPECT_EQ(output.stopped, (std::vector<Platform::VoiceId>{1, 2}));
}

TEST_F(AudioSourceVoiceTest, OneShotsAreNotStoppedWithTheClip) {
    source->PlayOneShot(clip);
    source->Stop();
    EXPECT_TRUE(output.stopped.empty());
    EXPECT_EQ(engine.GetAudio().PlayCount("Music1"), 1u);
}

TEST_F(AudioSourceVoiceTest, TheDeviceTakesTheGlobalVolumeWhenPutInAndWhenItChanges) {
    engine.GetAudio().SetGlobalVolume(0.0f);
    EXPECT_EQ(output.volume, 0.0f);
    engine.GetAudio().SetOutput(nullptr);
    engine.GetAudio().SetGlobalVolume(0.5f);
    engine.GetAudio().SetOutput(&output);
    EXPECT_EQ(output.volume, 0.5f);
}

}  // namespace
}  // namespace BrindleTest
