#pragma once
// Where end-to-end runs find their content: a small fixture tree of our own,
// so a run's plumbing is tested even while the game's content changes, and
// the game's real content/.

#include <filesystem>

namespace BrindleTest {

inline std::filesystem::path FixtureContent() {
    return std::filesystem::path(BRINDLE_SOURCE_DIR) / "tests" / "e2e" / "fixtures" / "content";
}

inline std::filesystem::path RealContent() { return std::filesystem::path(BRINDLE_SOURCE_DIR) / "content"; }

}  // namespace BrindleTest
