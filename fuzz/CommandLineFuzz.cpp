// The command line: the input is the arguments after the program name,
// separated by NUL bytes as they are in the process's argv. A refusal must
// carry its reason, since `brindle` prints it and exits with 2.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

#include "App/CommandLine.h"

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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::string_view> arguments =
        SplitArguments(std::string_view(reinterpret_cast<const char*>(data), size));
    const Brindle::ParsedCommandLine parsed = Brindle::CommandLine::Parse(arguments, PlayerEnvironment);
    if (!parsed.options && parsed.error.empty()) {
        std::fprintf(stderr, "fuzz: the command line was refused without a reason\n");
        std::abort();
    }
    return 0;
}
