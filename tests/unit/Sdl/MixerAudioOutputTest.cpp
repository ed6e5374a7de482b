// Sound on a device: SDL's "disk" driver writes what the device would play
// to a file, so a test can hear it. A tone made here plays, holds silent
// while paused and stopped, and a machine without a device runs silent with
// one line.

#include "Platform/Backends/Sdl/MixerAudioOutput.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <thread>
#include <vector>

#include "Platform/Audio/AudioClip.h"
#include "Platform/Audio/AudioSystem.h"
#include "Platform/Core/Log.h"
#include "e2e/TempDir.h"
#include "unit/Sdl/DiskAudio.h"

namespace BrindleTest {
namespace {

void Drain(double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }

class MixerAudioOutputTest : public ::testing::Test {
protected:
    void SetUp() override {
        log.SetEcho(false);
        WriteTone(dir / "tone.wav", 0.25);
        tone.m_Name = "Tone";
        tone.m_File = "tone.wav";
    }

    void OpenDisk() {
        UseDiskAudio(dir / "device.raw");
        ASSERT_TRUE(output.Open());
        audio.SetOutput(&output);
    }

    std::vector<std::int16_t> Played() const { return PlayedSamples(dir / "device.raw"); }
    int LoudestSince(std::size_t from) const { return Loudest(Played(), from); }

    // Upward zero crossings of the left channel per sample, from `from` on.
    double Waves(std::size_t from) const {
        const auto samples = Played();
        int waves = 0;
        for (std::size_t i = from + 2; i + 1 < samples.size(); i += 2) waves += samples[i - 2] < 0 && samples[i] >= 0;
        return waves / static_cast<double>(std::max<std::size_t>(samples.size() - from, 1));
    }

    // Lets the device play on for a while; returns where it was.
    std::size_t PlayOn(double seconds) {
        Drain(0.15);  // what was already mixed drains
        const std::size_t from = Played().size();
        Drain(seconds);
        return from;
    }

    TempDir dir;
    Platform::Log log;
    Platform::AudioClip tone;
    Platform::AudioSystem audio;
    Platform::MixerAudioOutput output{log, dir.Path()};
};

TEST_F(MixerAudioOutputTest, AToneThatPlaysIsHeardAndPauseAndStopSilenceIt) {
    OpenDisk();
    Platform::PlayedSound sound{"Tone"};
    sound.loop = true;
    const Platform::VoiceId voice = audio.Play(tone, sound);
    ASSERT_NE(voice, Platform::NoVoice);
    EXPECT_GT(LoudestSince(PlayOn(0.3)), 6000) << "the tone is not heard";
    output.Pause();
    const std::size_t paused = PlayOn(0.3);
    EXPECT_GT(Played().size(), paused) << "a paused device goes on playing silence";
    EXPECT_EQ(LoudestSince(paused), 0) << "a paused tone is heard";
    output.Resume();
    EXPECT_GT(LoudestSince(PlayOn(0.3)), 6000) << "the tone does not come back";
    audio.Stop(voice);
    EXPECT_EQ(LoudestSince(PlayOn(0.3)), 0) << "a stopped tone is heard";
    EXPECT_EQ(audio.PlayCount("Tone"), 1u) << "a play on the device is recorded as well";
}

TEST_F(MixerAudioOutputTest, TheGlobalVolumeScalesTheDevice) {
    OpenDisk();
    Platform::PlayedSound sound{"Tone"};
    sound.loop = true;
    audio.Play(tone, sound);
    audio.SetGlobalVolume(0.0f);
    EXPECT_EQ(LoudestSince(PlayOn(0.3)), 0);
    audio.SetGlobalVolume(1.0f);
    EXPECT_GT(LoudestSince(PlayOn(0.3)), 6000);
}

// Rising pitch is how a run of pickups sounds: the tone an octave up is twice as many waves a second.
TEST_F(MixerAudioOutputTest, APitchedPlayIsTheToneResampled) {
    OpenDisk();
    Platform::PlayedSound sound{"Tone"};
    sound.loop = true;
    const auto wavesAt = [&](float pitch) {
        sound.pitch = pitch;
        const Platform::VoiceId voice = audio.Play(tone, sound);
        const double waves = Waves(PlayOn(0.4));
        audio.Stop(voice);
        return waves;
    };
    const double plain = wavesAt(1.0f);
    EXPECT_NEAR(wavesAt(2.0f) / plain, 2.0, 0.1);
    EXPECT_NEAR(wavesAt(0.5f) / plain, 0.5, 0.05);
}

// A scene's clips are read as it loads: by the first play the file is no longer needed.
TEST_F(MixerAudioOutputTest, APreloadedClipPlaysWithoutItsFile) {
    OpenDisk();
    output.Preload(tone);
    std::filesystem::remove(dir / "tone.wav");
    Platform::PlayedSound sound{"Tone"};
    sound.loop = true;
    ASSERT_NE(audio.Play(tone, sound), Platform::NoVoice);
    EXPECT_GT(LoudestSince(PlayOn(0.3)), 6000) << "the tone is not heard";
}

struct BadClipCase {
    const char* name;
    const char* file;
    const char* said;
};

class MixerBadClipTest : public MixerAudioOutputTest, public ::testing::WithParamInterface<BadClipCase> {};

TEST_P(MixerBadClipTest, OneWarningNamingTheClipAndSilence) {
    std::ofstream(dir / "noise.wav") << "not a sound";
    std::filesystem::create_directory(dir / "folder.wav");
    WriteTone(dir / "slow.wav", 1000.0, 0.1, 1);
    OpenDisk();
    Platform::AudioClip clip;
    clip.m_Name = "Broken";
    clip.m_File = GetParam().file;
    EXPECT_EQ(audio.Play(clip, {"Broken"}), Platform::NoVoice);
    EXPECT_EQ(audio.Play(clip, {"Broken"}), Platform::NoVoice);
    EXPECT_EQ(log.Count("sound clip \"Broken\""), 1u);
    EXPECT_TRUE(log.Contains(GetParam().said)) << log.Lines().back().text;
    EXPECT_NE(audio.Play(tone, {"Tone"}), Platform::NoVoice) << "one bad clip silences the others";
}

INSTANTIATE_TEST_SUITE_P(
    Clips, MixerBadClipTest,
    ::testing::Values(BadClipCase{"NoFile", "", "names no sound file"}, BadClipCase{"Missing", "gone.wav", "gone.wav"},
                      BadClipCase{"NotASound", "noise.wav", "noise.wav"}, BadClipCase{"Folder", "folder.wav", "folder"},
                      // Content names files inside its folder, nothing else.
                      BadClipCase{"OutsideTheContent", "../../../../dev/urandom", "must be a path inside content/"},
                      // 2 KB that the device would get as 40 minutes.
                      BadClipCase{"OneFrameASecond", "slow.wav", "a clip may last at most 180 s"}),
    [](const auto& info) { return std::string(info.param.name); });

class NoAudioDeviceTest : public MixerAudioOutputTest, public ::testing::WithParamInterface<const char*> {};

// ALSA without a sound card is made on any machine by a configuration that names none.
TEST_P(NoAudioDeviceTest, TheGameRunsSilentWithOneLine) {
    std::ofstream(dir / "asound.conf") << "";
    setenv("ALSA_CONFIG_PATH", (dir / "asound.conf").c_str(), 1);
    setenv("SDL_AUDIODRIVER", GetParam(), 1);
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(output.Open());
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "") << "the sound library speaks for itself";
    unsetenv("ALSA_CONFIG_PATH");
    EXPECT_EQ(log.Count("runs silent"), 1u);
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(output.Play(tone, {"Tone"}), Platform::NoVoice);
}

INSTANTIATE_TEST_SUITE_P(Drivers, NoAudioDeviceTest, ::testing::Values("dummy", "none", "alsa"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace BrindleTest
