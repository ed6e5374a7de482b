/*
 * Makes a tone for a test to play and reads back what the device wrote. UseDiskAudio must run
 * before the audio device is opened, since SDL picks its driver from the environment then.
 */
#include "unit/Sdl/DiskAudio.h"

#include <stdlib.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>

namespace BrindleTest {

void WriteTone(const std::filesystem::path& file, double seconds, double hertz, std::uint32_t rate) {
    const auto frames = static_cast<std::uint32_t>(seconds * rate);
    std::ofstream out(file, std::ios::binary);
    const auto put32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    const auto put16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out << "RIFF";
    // Bytes after this field: 4 for WAVE, 24 for the format chunk, 8 for the data header, then the
    // samples. Half a second at 22050 gives 11025 frames, so 36 + 22050 = 22086.
    put32(36 + frames * 2);
    out << "WAVEfmt ";
    put32(16);
    put16(1);
    put16(1);
    put32(rate);
    put32(rate * 2);
    put16(2);
    put16(16);
    out << "data";
    put32(frames * 2);
    for (std::uint32_t i = 0; i < frames; ++i)
        put16(static_cast<std::uint16_t>(static_cast<std::int16_t>(12000.0 * std::sin(i * 2.0 * M_PI * hertz / rate))));
}

void UseDiskAudio(const std::filesystem::path& file) {
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
}

std::vector<std::int16_t> PlayedSamples(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::vector<char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // Whole samples only: an odd last byte is dropped.
    std::vector<std::int16_t> samples(bytes.size() / 2);
    std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
    return samples;
}

int Loudest(const std::vector<std::int16_t>& samples, std::size_t from) {
    int loudest = 0;
    // Widened to int first, so -32768 gives 32768.
    for (std::size_t i = from; i < samples.size(); ++i) loudest = std::max(loudest, std::abs(int{samples[i]}));
    return loudest;
}

}  // namespace BrindleTest
