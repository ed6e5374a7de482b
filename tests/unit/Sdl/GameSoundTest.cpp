// The game's own sounds on a device. SDL's "disk" audio driver writes what
// the device plays to a file, so a test hears it: the first level played in
// a window is heard, and with the mute choice stored it is silent, effects
// included; the music and the effects sound together; and every sound file
// of the game decodes through the mixer and carries sound.

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <functional>
#include <optional>
#include <thread>

#include "Audio/SoundGallery.h"
#include "Gameplay/GameControl.h"
#include "Platform/Audio/AudioClip.h"
#include "Platform/Audio/AudioSource.h"
#include "Platform/Backends/Sdl/MixerAudioOutput.h"
#include "Platform/Backends/Sdl/SdlBackend.h"
#include "e2e/TempDir.h"
#include "support/GameSceneFixture.h"
#include "unit/Sdl/DiskAudio.h"
#include "unit/Sdl/XvfbDisplay.h"

namespace BrindleTest {
namespace {

using Dunro::Brindle::Gameplay::GameControl;

constexpr int DeviceRate = Platform::MixerAudioOutput::SampleRate;
constexpr std::size_t DeviceChannels = 2;

std::size_t SamplesOf(double seconds) { return static_cast<std::size_t>(seconds * DeviceRate) * DeviceChannels; }

// The root mean square of `samples` in [from, from + count).
double Rms(const std::vector<std::int16_t>& samples, std::size_t from, std::size_t count) {
    double sum = 0.0;
    const std::size_t end = std::min(samples.size(), from + count);
    for (std::size_t i = from; i < end; ++i) sum += static_cast<double>(samples[i]) * samples[i];
    return end > from ? std::sqrt(sum / static_cast<double>(end - from)) : 0.0;
}

void Wait(double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }

// ---------------------------------------------------------------- the first level in a window

// A player on the first level, as the window sees him: the start tap low on
// the 540x960 window, then the runner runs on his own.
constexpr const char* StartTap = R"({"events": [
  {"time": 0.3, "touch": {"id": 1, "phase": "down", "x": 270, "y": 100}},
  {"time": 0.4, "touch": {"id": 1, "phase": "up"}}]})";
// The music starts at 1 s; by this clock it has played a while.
constexpr double PlayedSeconds = 2.5;

class GameSoundTest : public GameSceneFixture {
protected:
    void SetUp() override {
        SKIP_WITHOUT_XVFB(display);
        UseDiskAudio(dir / "device.raw");
    }

    // The first level from its scene load to PlayedSeconds of clock, then the
    // win sound asked for, and half a second more: what the device played.
    std::vector<std::int16_t> PlayFirstLevel() {
        std::string error;
        auto timeline = Platform::InputTimeline::Parse(StartTap, "start.json", error);
        EXPECT_TRUE(timeline) << error;
        Platform::SdlSettings settings;
        settings.timeline = std::move(*timeline);
        backend.emplace(engine);
        EXPECT_TRUE(backend->Open(settings));
        EXPECT_TRUE(backend->HasSound()) << "the disk driver gives no device";
        EXPECT_TRUE(engine.Scenes().LoadNow("Level_1"));
        RunUntilClock(PlayedSeconds);
        const GameControl* game = GameControl::Current();
        EXPECT_TRUE(game && game->m_GameState == GameControl::State_Gameplay)
            << "the start tap did not start the level";
        SoundGallery::PlaySound("LevelWin");
        RunUntilClock(PlayedSeconds + 0.5);
        return PlayedSamples(dir / "device.raw");
    }

    void RunUntilClock(double clock) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (engine.GetTime().Clock() < clock && std::chrono::steady_clock::now() < end) backend->RunFrame();
        ASSERT_GE(engine.GetTime().Clock(), clock) << "the window's frames stalled";
    }

    std::size_t MusicPlays() {
        std::size_t plays = 0;
        for (const auto& sound : engine.GetAudio().Played()) plays += sound.loop && sound.clip.starts_with("Music");
        return plays;
    }

    XvfbDisplay display;
    TempDir dir;
    std::optional<Platform::SdlBackend> backend;
};

TEST_F(GameSoundTest, APlayedLevelIsHeardWithItsMusicAndItsEffects) {
    const std::vector<std::int16_t> played = PlayFirstLevel();
    EXPECT_EQ(MusicPlays(), 1u) << "the drawn track was not started";
    ASSERT_GT(played.size(), SamplesOf(PlayedSeconds)) << "the device did not play all along";
    // The device ran ahead of the clock while the scene loaded, and mixes a
    // little ahead of the frames: the last 0.75 s hold the win sound, and
    // the music is measured over the 0.75 s before.
    const std::size_t winFrom = played.size() - SamplesOf(0.75);
    EXPECT_GT(Rms(played, winFrom - SamplesOf(0.75), SamplesOf(0.75)), 1500.0) << "the music is not heard";
    // The music alone peaks below half of full scale; the win sound goes well past it.
    EXPECT_GT(Loudest(played, winFrom), 20000) << "the win sound is not heard over the music";
}

TEST_F(GameSoundTest, TheStoredMuteChoiceSilencesTheMusicAndEveryEffect) {
    engine.Preferences().SetInt("MuteMusic", 1);
    const std::vector<std::int16_t> played = PlayFirstLevel();
    EXPECT_EQ(MusicPlays(), 0u) << "muted, the music still started";
    EXPECT_EQ(engine.GetAudio().PlayCount("LevelWin"), 1u) << "the effect was never asked for";
    ASSERT_GT(played.size(), SamplesOf(PlayedSeconds)) << "the device did not play all along";
    EXPECT_EQ(Loudest(played, 0), 0) << "muted, something was heard";
}

// ---------------------------------------------------------------- voices on the device

// The game's sound components over a device of their own, on tones of a
// test's own: the music a looping 440 Hz tone, two effects at 660 and 880 Hz.
class GameVoicesTest : public EngineFixture {
protected:
    void SetUp() override {
        WriteTone(dir / "music.wav", 0.5, 440.0);
        WriteTone(dir / "click.wav", 1.0, 660.0);
        WriteTone(dir / "pick.wav", 1.0, 880.0);
        UseDiskAudio(dir / "device.raw");
        ASSERT_TRUE(output.Open());
        engine.GetAudio().SetOutput(&output);
    }
    void TearDown() override { engine.GetAudio().SetOutput(nullptr); }

    Platform::AudioClip* Clip(const std::string& name, const std::string& file) {
        auto* clip = static_cast<Platform::AudioClip*>(
            &engine.Content().AddAsset("sounds/" + name, std::make_unique<Platform::AudioClip>()));
        clip->m_Name = name;
        clip->m_File = file;
        return clip;
    }

    // The sound of the device over `seconds`, after what was mixed before drained.
    double RmsOver(double seconds) {
        Wait(0.1);
        const std::size_t from = PlayedSamples(dir / "device.raw").size();
        Wait(seconds);
        return Rms(PlayedSamples(dir / "device.raw"), from, SamplesOf(seconds));
    }

    TempDir dir;
    Platform::MixerAudioOutput output{engine.GetLog(), dir.Path()};
};

// Tones of different pitches add their power: each voice that plays at once
// raises the sound's RMS, one voice by sqrt(2), two by sqrt(3).
TEST_F(GameVoicesTest, EffectsOverlapEachOtherAndTheLoopingMusicAndTheirFilesAreReadOnce) {
    Platform::GameObject& music = scene().CreateHiddenObject("Music");
    auto* track = music.AddComponent<Platform::AudioSource>();
    track->m_Clip = Clip("Music1", "music.wav");
    track->m_Loop = true;
    music.SetActive(true);
    Platform::GameObject& sounds = scene().CreateHiddenObject("Sounds");
    sounds.AddComponent<Platform::AudioSource>();
    sounds.AddComponent<SoundGallery>()->sounds = {Clip("Click", "click.wav"), Clip("Pick1", "pick.wav")};
    sounds.SetActive(true);

    track->Play();
    Wait(0.5);  // past the end of the tone's file: only a loop still plays
    const double musicAlone = RmsOver(0.2);
    EXPECT_GT(musicAlone, 5000.0) << "the looping music is not heard";
    SoundGallery::PlaySound("Click");
    SoundGallery::PlaySound("Pick1");
    EXPECT_GT(RmsOver(0.2) / musicAlone, 1.6) << "the music and both effects do not sound at once";

    std::filesystem::remove(dir / "click.wav");
    SoundGallery::PlaySound("Click");
    EXPECT_FALSE(engine.GetLog().Contains("cannot play")) << "a second play went back to the clip's file";
}

// ---------------------------------------------------------------- the sound files

// Every clip of the game's content, decoded by the mixer as the device plays
// it: 16-bit stereo at the device's rate.
TEST(GameSoundFilesTest, EveryClipOfTheGameDecodesToSound) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
    ASSERT_EQ(Mix_OpenAudioDevice(DeviceRate, AUDIO_S16SYS, 2, 1024, nullptr, 0), 0) << Mix_GetError();
    Platform::EngineSettings settings;
    settings.echoLog = false;
    settings.contentRoot = BRINDLE_SOURCE_DIR "/content";
    Platform::Engine engine(settings);
    Platform::RegisterPlatformTypes(engine.Registry());
    const std::filesystem::path root = settings.contentRoot;
    std::size_t clips = 0;
    for (const auto& entry : std::filesystem::directory_iterator(root / "sounds")) {
        if (entry.path().extension() != ".json") continue;
        const std::string name = entry.path().stem().string();
        SCOPED_TRACE(name);
        ++clips;
        const auto* clip = engine.Content().GetAsset<Platform::AudioClip>("sounds/" + name);
        ASSERT_TRUE(clip && !clip->m_File.empty()) << "no clip, or a clip without a sound file";
        Mix_Chunk* chunk = Mix_LoadWAV((root / clip->m_File).c_str());
        ASSERT_NE(chunk, nullptr) << Mix_GetError();
        const std::vector<std::int16_t> samples(reinterpret_cast<const std::int16_t*>(chunk->abuf),
                                                reinterpret_cast<const std::int16_t*>(chunk->abuf) + chunk->alen / 2);
        Mix_FreeChunk(chunk);
        EXPECT_GT(Loudest(samples, 0), 8000) << "too quiet to hear";
    }
    EXPECT_EQ(clips, 8u);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    if (SDL_WasInit(0) == 0) SDL_Quit();
}

}  // namespace
}  // namespace BrindleTest
