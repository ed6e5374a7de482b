/*
 * Turns sound clips into mixer chunks and plays them on mixer channels, giving each play a voice
 * number by which it can be stopped. Play goes through ChunkFor to Loaded, which reads and checks
 * the clip's file on first use, and on to Pitched when the pitch needs a resampled copy. Both
 * caches are tied to the open device: Close halts the channels, frees the chunks and only then
 * shuts the mixer and SDL's audio. Until Open has succeeded, plays, stops, preloads and volume
 * changes do nothing.
 */
#include "Platform/Backends/Sdl/MixerAudioOutput.h"

#include <SDL.h>
#include <SDL_mixer.h>
#ifdef BRINDLE_HAS_ALSA
#include <alsa/asoundlib.h>
#endif

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>

#include "Platform/Audio/AudioClip.h"
#include "Platform/Audio/AudioSystem.h"
#include "Platform/Core/FileText.h"
#include "Platform/Core/Log.h"

namespace Platform {

namespace {
constexpr int FrameBytes = 2 * static_cast<int>(sizeof(Sint16));  // 16-bit stereo

// The last part of SDL to close takes SDL's own state with it (its error
// text, its session bus link), which closing a part alone leaves behind.
void QuitSdlAudio() {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    // SDL_WasInit(0) gives the set of parts still running, so a window's video keeps SDL alive
    // here and only an empty set ends it.
    if (SDL_WasInit(0) == 0) SDL_Quit();
}

// The caller makes sure that four bytes exist at `at`. The cast to uint8 keeps a byte above 127
// from spreading its sign over the higher bits. Bytes 10 02 00 00 (hex) give 0x210, which is 528.
std::uint32_t LittleEndian32(const std::string& bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) value |= std::uint32_t{static_cast<std::uint8_t>(bytes[at + i])} << (8 * i);
    return value;
}

// SDL sets aside as much as a WAV file's data chunk says it holds before it
// reads a byte of it: a 5 KB file that claims 3 GB is refused here first.
std::optional<std::string> DataClaimProblem(const std::string& bytes) {
    // Chunks start after the 12-byte RIFF header, each with a 4-byte name and a 4-byte length.
    // With a 16-byte "fmt " chunk at 12, the next one is at 12 + 8 + 16 = 36. The loop condition
    // keeps both header fields inside the file.
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::uint32_t length = LittleEndian32(bytes, at + 4);
        const std::size_t held = bytes.size() - (at + 8);
        if (bytes.compare(at, 4, "data") == 0)
            return length <= held ? std::nullopt
                                  : std::optional<std::string>("its data claims " + std::to_string(length) +
                                                               " bytes, and the file holds " + std::to_string(held));
        // A chunk other than the data that overruns the file ends the walk without a complaint:
        // SDL's own reading then decides.
        if (length > held) break;
        // RIFF pads chunks to an even length: one of 5 bytes moves on by 8 + 5 + 1 = 14.
        at += 8 + std::size_t{length} + (length & 1u);
    }
    return std::nullopt;
}

// A clip's WAV samples as SDL reads them, measured before the mixer converts
// them for the device: a short file can claim hours at one frame a second.
std::optional<std::string> WavProblem(const std::string& bytes) {
    if (std::optional<std::string> claim = DataClaimProblem(bytes)) return claim;
    SDL_RWops* reader = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_AudioSpec sound;
    Uint8* samples = nullptr;
    Uint32 length = 0;
    // The 1 hands the reader to SDL, which closes it on success and on failure alike.
    if (!reader || !SDL_LoadWAV_RW(reader, 1, &sound, &samples, &length))
        return std::string("not a WAV sound SDL can read: ") + SDL_GetError();
    SDL_FreeWAV(samples);
    // 16-bit stereo has 16 / 8 * 2 = 4 bytes a frame, so 176400 bytes are 44100 frames: one second
    // at 44100 Hz.
    const double frameBytes = SDL_AUDIO_BITSIZE(sound.format) / 8.0 * sound.channels;
    return SoundLengthProblem(frameBytes > 0.0 ? length / frameBytes : 0.0, sound.freq);
}

// The sound library SDL opens the device through (ALSA) writes its own
// complaints to standard error: on a machine without a sound card, eight
// lines before the game's one. While the device opens they go nowhere.
class QuietSoundLibrary {
public:
#ifdef BRINDLE_HAS_ALSA
    // The handler is one for the whole process, and setting null brings back ALSA's default. A
    // copy of this object would restore it early, so copying is off.
    QuietSoundLibrary() { snd_lib_error_set_handler(&Ignore); }
    ~QuietSoundLibrary() { snd_lib_error_set_handler(nullptr); }
    QuietSoundLibrary(const QuietSoundLibrary&) = delete;
    QuietSoundLibrary& operator=(const QuietSoundLibrary&) = delete;

private:
    static void Ignore(const char*, int, const char*, int, const char*, ...) {}
#endif
};

// SDL2_mixer does not free the reader of every sound it fails on: we close it.
Mix_Chunk* LoadWav(const std::string& bytes) {
    SDL_RWops* reader = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 0 leaves the reader open for the close below, so it is closed once on either path. The
    // chunk has its own converted samples and does not need `bytes` afterwards.
    Mix_Chunk* chunk = reader ? Mix_LoadWAV_RW(reader, 0) : nullptr;
    if (reader) SDL_RWclose(reader);
    return chunk;
}

int MixerVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

// Whole steps make pitches that are nearly equal share one cached copy: 1.3 * 64 = 83.2 becomes
// 83. The result lies between 8 and 512. NaN would pass through clamp, so a pitch that is not
// finite plays as 1.
int PitchStep(float pitch) {
    const float kept =
        std::isfinite(pitch) ? std::clamp(pitch, MixerAudioOutput::MinPitch, MixerAudioOutput::MaxPitch) : 1.0f;
    return static_cast<int>(std::lround(kept * MixerAudioOutput::PitchSteps));
}

// Linear resampling of 16-bit stereo frames: `step` source frames per output frame.
std::vector<std::uint8_t> Resampled(const Mix_Chunk& chunk, double step) {
    const auto* source = reinterpret_cast<const Sint16*>(chunk.abuf);
    const std::size_t frames = chunk.alen / FrameBytes;
    // The last output frame must not lie past the last source frame: 5 frames at step 2 give 4 / 2
    // + 1 = 3, read at 0, 2 and 4. No frames give an empty result, and a single frame is kept as
    // it is.
    const auto outFrames = frames < 2 ? frames : static_cast<std::size_t>(static_cast<double>(frames - 1) / step) + 1;
    std::vector<std::uint8_t> bytes(outFrames * FrameBytes);
    auto* out = reinterpret_cast<Sint16*>(bytes.data());
    for (std::size_t i = 0; i < outFrames; ++i) {
        const double at = static_cast<double>(i) * step;
        const std::size_t left = std::min(static_cast<std::size_t>(at), frames - 1);
        const std::size_t right = std::min(left + 1, frames - 1);
        // `t` is how far the position lies towards the right frame: at 1.25, frame 1 counts 0.75
        // and frame 2 counts 0.25.
        const double t = at - static_cast<double>(left);
        for (std::size_t c = 0; c < 2; ++c)
            out[i * 2 + c] =
                static_cast<Sint16>(std::lround(source[left * 2 + c] * (1.0 - t) + source[right * 2 + c] * t));
    }
    return bytes;
}
}  // namespace

MixerAudioOutput::MixerAudioOutput(Log& log, std::filesystem::path contentRoot)
    : m_Log(log), m_ContentRoot(std::move(contentRoot)) {}

MixerAudioOutput::~MixerAudioOutput() { Close(); }

bool MixerAudioOutput::Open() {
    if (m_Open) return true;
    // Lives until Open returns, so it covers both SDL's start and the opening of the device.
    [[maybe_unused]] const QuietSoundLibrary quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        m_Log.Info("Audio", std::string("no audio device (") + SDL_GetError() + "): the game runs silent");
        return false;
    }
    if (!OpenDevice()) {
        // Close does nothing while m_Open is false, so a failed open gives back SDL's audio here.
        QuitSdlAudio();
        return false;
    }
    m_Open = true;
    // One slot for each channel the mixer really gave, holding the voice last started there.
    m_ChannelVoice.assign(static_cast<std::size_t>(Mix_AllocateChannels(Voices)), NoVoice);
    return true;
}

bool MixerAudioOutput::OpenDevice() {
    const char* driver = SDL_GetCurrentAudioDriver();
    if (driver && std::strcmp(driver, "dummy") == 0) {
        m_Log.Info("Audio", "no audio device (the \"dummy\" driver plays nowhere): the game runs silent");
        return false;
    }
    // No format changes allowed: SDL converts, and every chunk is 16-bit stereo.
    if (Mix_OpenAudioDevice(SampleRate, AUDIO_S16SYS, 2, 1024, nullptr, 0) != 0) {
        m_Log.Info("Audio", std::string("no audio device (") + Mix_GetError() + "): the game runs silent");
        return false;
    }
    return true;
}

void MixerAudioOutput::Close() {
    if (!m_Open) return;
    Mix_HaltChannel(-1);
    FreeChunks();
    Mix_CloseAudio();
    QuitSdlAudio();
    m_ChannelVoice.clear();
    m_Open = false;
}

void MixerAudioOutput::FreeChunks() {
    for (auto& [clip, chunk] : m_Clips)
        if (chunk) Mix_FreeChunk(chunk);
    // A pitched chunk only points at its entry's samples: Mix_FreeChunk frees the chunk alone, and
    // the samples go when the map is cleared.
    for (auto& [key, pitched] : m_Pitched)
        if (pitched.chunk) Mix_FreeChunk(pitched.chunk);
    m_Clips.clear();
    m_Pitched.clear();
}

void MixerAudioOutput::Pause() {
    m_Away = true;
    ApplyPause();
}

void MixerAudioOutput::Resume() {
    m_Away = false;
    ApplyPause();
}

void MixerAudioOutput::Hold(bool held) {
    m_Held = held;
    ApplyPause();
}

void MixerAudioOutput::ApplyPause() {
    if (!m_Open) return;
    if (m_Away || m_Held)
        Mix_Pause(-1);
    else
        Mix_Resume(-1);
}

VoiceId MixerAudioOutput::Play(const AudioClip& clip, const PlayedSound& sound) {
    if (!m_Open) return NoVoice;
    Mix_Chunk* chunk = ChunkFor(clip, sound.pitch);
    if (!chunk) return NoVoice;
    // The first -1 asks for any free channel; when all are busy the play is dropped and no voice
    // is given.
    const int channel = Mix_PlayChannel(-1, chunk, sound.loop ? -1 : 0);
    if (channel < 0 || static_cast<std::size_t>(channel) >= m_ChannelVoice.size()) return NoVoice;
    // A channel keeps the volume of its previous sound, so it is set on every play.
    Mix_Volume(channel, MixerVolume(sound.volume));
    // Stays at the largest number instead of wrapping round to voices already given out.
    m_LastVoice = m_LastVoice == ~VoiceId{0} ? m_LastVoice : m_LastVoice + 1;
    m_ChannelVoice[static_cast<std::size_t>(channel)] = m_LastVoice;
    return m_LastVoice;
}

void MixerAudioOutput::Stop(VoiceId voice) {
    if (!m_Open || voice == NoVoice) return;
    // A later play on the same channel overwrites the slot, so stopping a voice that has been
    // replaced finds nothing and leaves the newer sound alone.
    const auto found = std::find(m_ChannelVoice.begin(), m_ChannelVoice.end(), voice);
    if (found == m_ChannelVoice.end()) return;
    *found = NoVoice;
    Mix_HaltChannel(static_cast<int>(found - m_ChannelVoice.begin()));
}

void MixerAudioOutput::SetGlobalVolume(float volume) {
    if (m_Open) Mix_MasterVolume(MixerVolume(volume));
}

// Loads the clip at its own pitch only; resampled copies are still made at their first play.
void MixerAudioOutput::Preload(const AudioClip& clip) {
    if (m_Open) Loaded(clip);
}

Mix_Chunk* MixerAudioOutput::ChunkFor(const AudioClip& clip, float pitch) {
    Mix_Chunk* chunk = Loaded(clip);
    if (!chunk) return nullptr;
    const int step = PitchStep(pitch);
    if (step == static_cast<int>(PitchSteps)) return chunk;
    return Pitched(clip, *chunk, step);
}

Mix_Chunk* MixerAudioOutput::Loaded(const AudioClip& clip) {
    auto found = m_Clips.find(&clip);
    if (found == m_Clips.end()) found = m_Clips.emplace(&clip, LoadClip(clip)).first;
    return found->second;
}

bool MixerAudioOutput::ReadSound(const std::filesystem::path& file, std::string& error) {
    const auto bytes = ReadTextFile(file, error, MaxSoundFileBytes);
    if (!bytes) return false;
    // The same check LoadClip makes, stopping short of LoadWav, which needs the mixer open.
    const std::optional<std::string> problem = WavProblem(*bytes);
    if (problem) error = *problem;
    return !problem;
}

Mix_Chunk* MixerAudioOutput::LoadClip(const AudioClip& clip) {
    const std::string name = "sound clip \"" + clip.m_Name + "\"";
    std::string error;
    const std::optional<std::filesystem::path> file = clip.SoundFile(m_ContentRoot, error);
    if (!file) {
        m_Log.Warning("Audio", clip.Path() + ": " + name + " " + error + ": it plays silent");
        return nullptr;
    }
    const auto bytes = ReadTextFile(*file, error, MaxSoundFileBytes);
    // No problem here can also mean that nothing was read, so the next line tests `bytes` as well.
    const std::optional<std::string> problem = bytes ? WavProblem(*bytes) : std::nullopt;
    Mix_Chunk* chunk = bytes && !problem ? LoadWav(*bytes) : nullptr;
    if (!chunk)
        m_Log.Warning("Audio", file->string() + ": " + name + " cannot play (" +
                                   (!bytes    ? error
                                    : problem ? *problem
                                              : Mix_GetError()) +
                                   ")");
    return chunk;
}

Mix_Chunk* MixerAudioOutput::Pitched(const AudioClip& clip, Mix_Chunk& original, int pitchStep) {
    // Map entries never move, so the chunk may keep pointing into the samples stored beside it. A
    // null chunk is kept too and is not tried again.
    auto [found, added] = m_Pitched.try_emplace({&clip, pitchStep});
    PitchedChunk& pitched = found->second;
    if (added) {
        // Step 96 reads 96 / 64 = 1.5 source frames per output frame, which makes the sound
        // shorter and higher.
        pitched.samples = Resampled(original, pitchStep / static_cast<double>(PitchSteps));
        pitched.chunk = pitched.samples.empty()
                            ? nullptr
                            : Mix_QuickLoad_RAW(pitched.samples.data(), static_cast<Uint32>(pitched.samples.size()));
    }
    return pitched.chunk;
}

}  // namespace Platform
