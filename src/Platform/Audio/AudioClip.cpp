/*
 * Reads a clip's name and file, resolves that file below the content folder, and checks a sound's
 * length against the limit.
 */
#include "Platform/Audio/AudioClip.h"

#include <cstdio>

#include "Platform/Content/Authored.h"
#include "Platform/UI/Font.h"

namespace Platform {

void AudioClip::Read(Authored& a) {
    a("name", m_Name);
    a("file", m_File);
}

std::optional<std::filesystem::path> AudioClip::SoundFile(const std::filesystem::path& contentRoot,
                                                          std::string& error) const {
    if (m_File.empty()) {
        error = "names no sound file";
        return std::nullopt;
    }
    // Normalising first folds inner steps, so "a/../b.wav" is checked as "b.wav", while a leading
    // ".." stays for the check to see.
    const std::filesystem::path file = std::filesystem::path(m_File).lexically_normal();
    if (!StaysInsideItsFolder(file)) {
        error = "the file \"" + m_File + "\" must be a path inside content/ without \"..\"";
        return std::nullopt;
    }
    // Joining an absolute path would drop contentRoot, so this must follow the check.
    return contentRoot / file;
}

std::optional<std::string> SoundLengthProblem(double frames, double rate) {
    // The negated test also catches a NaN rate, and keeps zero out of the division.
    if (!(rate >= 1.0)) return "a sound of " + std::to_string(rate) + " frames a second";
    const double seconds = frames / rate;
    // At 44100 frames a second, 7938000 frames are exactly 180 s and still pass.
    if (seconds <= AudioClip::MaxSeconds) return std::nullopt;
    char text[160];
    std::snprintf(text, sizeof text, "a sound of %.0f s (%.0f frames at %.0f a second); a clip may last at most %.0f s",
                  seconds, frames, rate, AudioClip::MaxSeconds);
    return std::string(text);
}

}  // namespace Platform
