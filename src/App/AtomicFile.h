#pragma once
// A file the run leaves behind (a recording, an end state) is written whole
// or not at all: into a temporary file beside it, then renamed over it, so a
// reader never finds half of one and an older file is never lost to a
// failed write.

#include <filesystem>
#include <string>
#include <string_view>

namespace Brindle {

// False, with `error` saying why (without the path), when it could not be written.
bool WriteFileAtomically(const std::filesystem::path& file, std::string_view text, std::string& error);

}  // namespace Brindle
