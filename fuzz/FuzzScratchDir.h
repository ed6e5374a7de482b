#pragma once
// A folder of its own for one fuzzing process (libFuzzer's -jobs run several
// side by side), made under the temporary folder ($TMPDIR) on first use and
// removed when the process ends in order.

#include <filesystem>

namespace BrindleFuzz {

class FuzzScratchDir {
public:
    // The process's folder; stops the process when none can be made, since
    // no input could be tried.
    static const std::filesystem::path& Path();
    // Whether the game's log lines are shown: set BRINDLE_FUZZ_LOG=1 when
    // replaying one input to see what the loaders said of it.
    static bool ShowLog();

private:
    explicit FuzzScratchDir(std::filesystem::path path) : m_Path(std::move(path)) {}
    ~FuzzScratchDir();
    FuzzScratchDir(const FuzzScratchDir&) = delete;
    FuzzScratchDir& operator=(const FuzzScratchDir&) = delete;

    static FuzzScratchDir Make();

    std::filesystem::path m_Path;
};

}  // namespace BrindleFuzz
