// The game scene's sounds are read with the scene: the device is given every
// clip the scene may play (the music's tracks, the gallery's effects, the
// floor buttons' clicks deep in the levels) when the scene loads, before
// anything plays, and not again at every reload of the same scene.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Platform/Audio/AudioClip.h"
#include "Platform/Audio/AudioOutput.h"
#include "support/GameSceneFixture.h"

namespace BrindleTest {
namespace {

class ReadingOutput : public Platform::AudioOutput {
public:
    Platform::VoiceId Play(const Platform::AudioClip&, const Platform::PlayedSound&) override { return ++plays; }
    void Stop(Platform::VoiceId) override {}
    void SetGlobalVolume(float) override {}
    void Preload(const Platform::AudioClip& clip) override { read.push_back(clip.m_Name); }

    std::vector<std::string> read;
    Platform::VoiceId plays = Platform::NoVoice;
};

class SceneClipsTest : public GameSceneFixture {
protected:
    SceneClipsTest() { engine.GetAudio().SetOutput(&output); }
    ~SceneClipsTest() override { engine.GetAudio().SetOutput(nullptr); }

    ReadingOutput output;
};

TEST_F(SceneClipsTest, EveryClipOfTheGameSceneIsReadAsItLoadsAndOnlyOnce) {
    ASSERT_TRUE(engine.Scenes().LoadNow("Level_1"));
    EXPECT_EQ(output.plays, Platform::NoVoice) << "the music waits a second";
    std::vector<std::string> read = output.read;
    std::sort(read.begin(), read.end());
    EXPECT_EQ(read, (std::vector<std::string>{"ButtonPress", "ButtonRelease", "Click", "LevelLose", "LevelWin",
                                              "Music1", "Music2", "Pick1"}));
    engine.Scenes().LoadScene("Level_1");
    Step();
    EXPECT_EQ(output.read.size(), read.size()) << "a reload reads nothing again";
}

}  // namespace
}  // namespace BrindleTest
