#pragma once
// A sound device as the AudioSystem sees it. A window backend puts one in
// while its device is open; sources then reach it through the AudioSystem
// by voice handles, never by device channels.

#include <cstdint>

namespace Platform {

class AudioClip;
struct PlayedSound;

// One playing sound; NoVoice is none (no device, or nothing could play).
using VoiceId = std::uint64_t;
inline constexpr VoiceId NoVoice = 0;

class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    // Starts `clip` with the volume, pitch and loop of `sound` (global volume
    // not applied: that is SetGlobalVolume's).
    virtual VoiceId Play(const AudioClip& clip, const PlayedSound& sound) = 0;
    // A voice that has already ended, or NoVoice, is ignored.
    virtual void Stop(VoiceId voice) = 0;
    virtual void SetGlobalVolume(float volume) = 0;
    // Reads and decodes the clip now, with its scene, so that its first play
    // does not wait for it. A device that plays at once need not.
    virtual void Preload(const AudioClip&) {}
    // While the game holds for a full-screen advert every voice holds where it is.
    virtual void Hold(bool /*held*/) {}
};

}  // namespace Platform
