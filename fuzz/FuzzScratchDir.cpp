/*
 * Ties a temporary folder to a function-local static: the first Path call makes it, and the
 * static's destructor removes it with its contents at a normal exit. An abort skips that
 * destructor, so the folder then stays.
 */
#include "FuzzScratchDir.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <system_error>

namespace BrindleFuzz {

const std::filesystem::path& FuzzScratchDir::Path() {
    static const FuzzScratchDir scratch = Make();
    return scratch.m_Path;
}

bool FuzzScratchDir::ShowLog() {
    static const bool show = std::getenv("BRINDLE_FUZZ_LOG") != nullptr;
    return show;
}

FuzzScratchDir FuzzScratchDir::Make() {
    std::error_code error;
    const std::filesystem::path base = std::filesystem::temp_directory_path(error);
    if (error) {
        std::fprintf(stderr, "fuzz: no temporary folder: %s\n", error.message().c_str());
        std::abort();
    }
    std::string pattern = (base / "brindle-fuzz-XXXXXX").string();
    // mkdtemp replaces the X's inside `pattern` itself, so afterwards the string is the real path.
    if (!mkdtemp(pattern.data())) {
        std::perror(("fuzz: cannot make a scratch folder from " + pattern).c_str());
        std::abort();
    }
    return FuzzScratchDir(pattern);
}

FuzzScratchDir::~FuzzScratchDir() {
    std::error_code ignored;
    std::filesystem::remove_all(m_Path, ignored);
}

}  // namespace BrindleFuzz
