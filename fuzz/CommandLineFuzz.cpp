// The command line: the input is the arguments after the program name,
// separated by NUL bytes as they are in the process's argv. A refusal must
// carry its reason, since `brindle` prints it and exits with 2; options that
// are accepted must be ones a run can keep to (a frame time above 0 and at
// most the engine's cap, a run length that is a number and not negative).

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

#include "App/CommandLine.h"
#include "Platform/Core/Time.h"

namespace {

std::vector<std::string_view> SplitArguments(std::string_view bytes) {
    std::vector<std::string_view> arguments;
    if (bytes.empty()) return arguments;
    for (std::size_t start = 0;;) {
        const std::size_t end = bytes.find('\0', start);
        arguments.push_back(bytes.substr(start, end - start));
        if (end == std::string_view::npos) return arguments;
        start = end + 1;
    }
}

// A player's home; no data folder set, so the default is derived from it.
const char* PlayerEnvironment(const char* name) { return std::strcmp(name, "HOME") == 0 ? "/home/player" : nullptr; }

// Why a run could not keep to `options`, or null.
const char* BrokenPromise(const Brindle::RunOptions& options) {
    if (!(options.frameTime > 0.0f && options.frameTime <= Platform::Time::MaxFrameTime))
        return "a frame time that is not above 0 and at most 1/3";
    if (options.seconds && !(std::isfinite(*options.seconds) && *options.seconds >= 0.0))
        return "a run length in seconds that is negative or not a number";
    if (options.frames && *options.frames < 0) return "a negative number of frames";
    return nullptr;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::string_view> arguments =
        SplitArguments(std::string_view(reinterpret_cast<const char*>(data), size));
    const Brindle::ParsedCommandLine parsed = Brindle::CommandLine::Parse(arguments, PlayerEnvironment);
    if (!parsed.options && parsed.error.empty()) {
        std::fprintf(stderr, "fuzz: the command line was refused without a reason\n");
        std::abort();
    }
    if (const char* broken = parsed.options ? BrokenPromise(*parsed.options) : nullptr) {
        std::fprintf(stderr, "fuzz: the command line was accepted with %s\n", broken);
        std::abort();
    }
    return 0;
}
