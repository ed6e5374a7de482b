#include "Platform/Audio/AudioSystem.h"

#include <algorithm>

#include "Platform/Math/Math.h"

namespace Platform {

void AudioSystem::SetGlobalVolume(float volume) { m_GlobalVolume = Math::Clamp01(volume); }

void AudioSystem::Record(PlayedSound sound) {
    m_Played.push_back(std::move(sound));
    if (m_Played.size() > KeptSounds) m_Played.pop_front();
}

std::size_t AudioSystem::PlayCount(const std::string& clip) const {
    return static_cast<std::size_t>(
        std::count_if(m_Played.begin(), m_Played.end(), [&](const PlayedSound& s) { return s.clip == clip; }));
}

}  // namespace Platform
