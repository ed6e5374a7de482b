#pragma once
// A sound clip asset: its name, and the sound file it is read from.

#include <string>

#include "Platform/Content/Asset.h"

namespace Platform {

class AudioClip : public Asset {
public:
    static constexpr const char* TypeName = "AudioClip";

    void Read(Authored& a) override;

    std::string m_Name;
    std::string m_File;
};

}  // namespace Platform
