#pragma once
// Screenshots of the built game for tests: `brindle --screenshot` run under a
// private virtual display with Mesa, the picture kept in the build folder as
// screenshots/<TestSuite>.<TestName>.png (parameterised names with '_' for
// '/'), so a failing test leaves behind what it saw, and read back for the
// test to look at.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Render/Gl/PngImage.h"

namespace BrindleTest {

struct Screenshot {
    std::optional<Platform::RgbaImage> picture;
    // Why there is no picture: brindle's exit code and what it said, or the reader's complaint.
    std::string failure;
    std::filesystem::path file;
};

// The frame at `seconds` of game clock of a window run with these further
// arguments (--window, --scene, --input, --autoplay, --content, ...). Sound
// is off; the preferences go to a fresh folder unless --data-dir is given.
Screenshot TakeScreenshot(double seconds, const std::vector<std::string>& arguments);

// Where the current test's picture is kept.
std::filesystem::path ScreenshotFile();

}  // namespace BrindleTest
