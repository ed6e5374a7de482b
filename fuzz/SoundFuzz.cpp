// Sounds: the input is a clip's sound file, content/sounds/Fuzzed.wav in the
// process's scratch folder, read as a play and the content check read it:
// the one file door, SDL's WAV reader, and the longest sound a clip may be.
// A refusal has a reason.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "FuzzScratchDir.h"
#include "Platform/Backends/Sdl/MixerAudioOutput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::filesystem::path file = BrindleFuzz::FuzzScratchDir::Path() / "Fuzzed.wav";
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
        if (!out.flush()) {
            std::fprintf(stderr, "fuzz: cannot write %s\n", file.c_str());
            std::abort();
        }
    }
    std::string error;
    if (!Platform::MixerAudioOutput::ReadSound(file, error) && error.empty()) {
        std::fprintf(stderr, "fuzz: a sound was refused without a reason\n");
        std::abort();
    }
    return 0;
}
