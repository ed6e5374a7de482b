#pragma once
// Sound output. The global volume scales every sound and survives scene
// loads. A backend device plays what sources ask for; without one (headless
// runs, tests) every play is recorded so it can be checked.

#include <cstddef>
#include <deque>
#include <string>

namespace Platform {

struct PlayedSound {
    std::string clip;
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    bool oneShot = false;
};

class AudioSystem {
public:
    float GlobalVolume() const { return m_GlobalVolume; }
    void SetGlobalVolume(float volume);

    // Called by audio sources.
    void Record(PlayedSound sound);
    const std::deque<PlayedSound>& Played() const { return m_Played; }
    std::size_t PlayCount(const std::string& clip) const;
    void ClearRecord() { m_Played.clear(); }

    static constexpr std::size_t KeptSounds = 1024;

private:
    float m_GlobalVolume = 1.0f;
    std::deque<PlayedSound> m_Played;
};

}  // namespace Platform
