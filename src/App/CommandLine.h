#pragma once
// The options of `brindle`. Each option is one row of a table that both the
// parser and --help read, so the help always lists exactly what is accepted.

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "App/RunOptions.h"

namespace Brindle {

struct ParsedCommandLine {
    std::optional<RunOptions> options;
    // Why the command line was refused, when it was.
    std::string error;
};

class CommandLine {
public:
    // The value of an environment variable, or null when unset.
    using Environment = std::function<const char*(const char*)>;

    // `arguments` without the program name. The environment gives the default
    // data directory.
    static ParsedCommandLine Parse(std::span<const std::string_view> arguments, const Environment& environment);
    // What the files named would do to each other or to the run, found
    // before it starts: an output that cannot be written where it is named
    // (no such folder, a folder in its place), or two of the input, the
    // outputs and the preferences that are one file once links are
    // followed. Nothing when all is well.
    static std::optional<std::string> CheckFiles(const RunOptions& options);
    // One line per option.
    static std::string HelpText();

    // $XDG_DATA_HOME/brindle, else ~/.local/share/brindle; empty when neither
    // is known.
    static std::filesystem::path DefaultDataDir(const Environment& environment);
};

}  // namespace Brindle
