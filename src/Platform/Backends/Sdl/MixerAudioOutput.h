#pragma once
// Sound on the machine's audio device through SDL2_mixer. Clips are read
// once from their sound file under the content root (through the one file
// door) and kept; a pitched play uses a copy resampled once per clip and
// pitch step, so steady play allocates nothing new. The device is opened in
// one fixed format (16-bit stereo), which the resampling relies on.
//
// With no device (no audio driver, a failed open, or SDL's "dummy" driver,
// which plays nowhere) Open() says so in one log line and returns false:
// the game then runs silent, its plays still recorded by the AudioSystem.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Audio/AudioOutput.h"

struct Mix_Chunk;

namespace Platform {

class Log;

class MixerAudioOutput : public AudioOutput {
public:
    static constexpr int SampleRate = 44100;
    static constexpr int Voices = 32;
    // Pitches play in steps of 1/64 and within [1/8, 8].
    static constexpr float PitchSteps = 64.0f;
    static constexpr float MinPitch = 0.125f;
    static constexpr float MaxPitch = 8.0f;
    // Music is the largest file a clip may have.
    static constexpr std::size_t MaxSoundFileBytes = 64u * 1024u * 1024u;

    MixerAudioOutput(Log& log, std::filesystem::path contentRoot);
    ~MixerAudioOutput() override;
    MixerAudioOutput(const MixerAudioOutput&) = delete;
    MixerAudioOutput& operator=(const MixerAudioOutput&) = delete;

    // Reads and decodes a clip's sound file as a play would, without a
    // device: false, with `error` saying why, for a file the game cannot play.
    static bool ReadSound(const std::filesystem::path& file, std::string& error);

    bool Open();
    void Close();
    bool IsOpen() const { return m_Open; }

    // While the game is away (window hidden or unfocused) every voice holds
    // where it is.
    void Pause();
    void Resume();
    // The game holds for a full-screen advert: paused too, until both let go.
    void Hold(bool held) override;

    VoiceId Play(const AudioClip& clip, const PlayedSound& sound) override;
    void Stop(VoiceId voice) override;
    void SetGlobalVolume(float volume) override;
    void Preload(const AudioClip& clip) override;

private:
    struct PitchedChunk {
        std::vector<std::uint8_t> samples;
        Mix_Chunk* chunk = nullptr;
    };

    bool OpenDevice();
    void ApplyPause();
    Mix_Chunk* ChunkFor(const AudioClip& clip, float pitch);
    // The clip's chunk, read the first time it is asked for; null when it cannot play.
    Mix_Chunk* Loaded(const AudioClip& clip);
    Mix_Chunk* LoadClip(const AudioClip& clip);
    Mix_Chunk* Pitched(const AudioClip& clip, Mix_Chunk& original, int pitchStep);
    void FreeChunks();

    Log& m_Log;
    std::filesystem::path m_ContentRoot;
    bool m_Open = false;
    bool m_Away = false;
    bool m_Held = false;
    // By clip (assets live as long as the engine, which outlives this); null
    // for a clip that cannot play, so it is reported once.
    std::map<const AudioClip*, Mix_Chunk*> m_Clips;
    std::map<std::pair<const AudioClip*, int>, PitchedChunk> m_Pitched;
    std::vector<VoiceId> m_ChannelVoice;
    VoiceId m_LastVoice = NoVoice;
};

}  // namespace Platform
