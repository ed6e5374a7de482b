#pragma once
// A sound clip asset: its name, and the sound file it is read from.
//
// The file is a path inside the content folder, as pictures and fonts are:
// one that is absolute or climbs out with ".." is refused, so that content
// can make the game open nothing else. A decoded sound may last at most
// MaxSeconds: converted for the device (44100 frames a second, 16-bit
// stereo) three minutes are 32 MB, and a tiny file that claims one frame a
// second would otherwise grow to hundreds.

#include <filesystem>
#include <optional>
#include <string>

#include "Platform/Content/Asset.h"

namespace Platform {

class AudioClip : public Asset {
public:
    static constexpr const char* TypeName = "AudioClip";
    static constexpr double MaxSeconds = 180.0;

    void Read(Authored& a) override;

    // The clip's sound file below `contentRoot`, or nothing with `error`
    // saying why (no file named, or a path that leaves the content folder).
    std::optional<std::filesystem::path> SoundFile(const std::filesystem::path& contentRoot, std::string& error) const;

    std::string m_Name;
    std::string m_File;
};

// Why a sound of `frames` frames at `rate` a second cannot be a clip's, or
// nothing when it can.
std::optional<std::string> SoundLengthProblem(double frames, double rate);

}  // namespace Platform
