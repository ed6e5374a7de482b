#pragma once
// A file the run leaves behind (a recording, an end state, a screenshot).
//
// A regular file is written whole or not at all: into a temporary file beside
// it, then renamed over it, so a reader never finds half of one and an older
// file is never lost to a failed write (a full disk, say). A symbolic link is
// followed: the file it names is the one replaced, and the link stays. A
// device or a pipe (`/dev/null`, `/dev/stdout` on a terminal or a pipe) is
// written in place, as a shell's `>` would; so is a file that is already this
// process's own standard output or error (`--end-state /dev/stdout > end.txt`).
// Anything else (a folder, a socket) is refused.
//
// The same rules find, before the run starts, what would make the write fail
// at its end (a missing folder, a folder in the file's place), and tell when
// two names are one file after following links.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Brindle {

class OutputFile {
public:
    // Why `file` cannot take a run's output, without the path; nothing when it can.
    static std::optional<std::string> Problem(const std::filesystem::path& file);
    // False, with `error` saying why (without the path), when it could not be written.
    static bool Write(const std::filesystem::path& file, std::string_view bytes, std::string& error);
    // Whether the two name one file once links are followed (hard links too),
    // whether it exists yet or not.
    static bool SameFile(const std::filesystem::path& a, const std::filesystem::path& b);
};

}  // namespace Brindle
