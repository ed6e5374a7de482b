#pragma once
// Hearing what a device plays: SDL's "disk" audio driver writes the device's
// 16-bit stereo samples to a file as it plays them. Also a tone to play.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <vector>

namespace BrindleTest {

// A mono 16-bit WAV file of a tone, 440 Hz at 22050 frames a second unless told.
void WriteTone(const std::filesystem::path& file, double seconds, double hertz = 440.0, std::uint32_t rate = 22050);

// From now on, audio devices write to `file`.
void UseDiskAudio(const std::filesystem::path& file);
// What the device has played into `file` so far.
std::vector<std::int16_t> PlayedSamples(const std::filesystem::path& file);
// The loudest of `samples` from `from` on.
int Loudest(const std::vector<std::int16_t>& samples, std::size_t from);

}  // namespace BrindleTest
