#include "Platform/Audio/AudioClip.h"

#include "Platform/Content/Authored.h"

namespace Platform {

void AudioClip::Read(Authored& a) {
    a("name", m_Name);
    a("file", m_File);
}

}  // namespace Platform
