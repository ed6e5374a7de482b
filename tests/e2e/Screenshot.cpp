/*
 * Runs the game once on its own virtual display, has it write a PNG named after the running test,
 * and reads that file back. Each way to fail fills the failure text and leaves the picture empty,
 * so callers test the picture before using it.
 */
#include "e2e/Screenshot.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cstdio>

#include "e2e/BrindleProcess.h"
#include "e2e/TempDir.h"
#include "unit/Sdl/XvfbDisplay.h"

namespace BrindleTest {

std::filesystem::path ScreenshotFile() {
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = test ? std::string(test->test_suite_name()) + "." + test->name() : "screenshot";
    std::replace(name.begin(), name.end(), '/', '_');
    return std::filesystem::path(BRINDLE_BINARY).parent_path() / "screenshots" / (name + ".png");
}

Screenshot TakeScreenshot(double seconds, const std::vector<std::string>& arguments) {
    Screenshot shot;
    shot.file = ScreenshotFile();
    XvfbDisplay display;
    if (!display.Started()) {
        shot.failure = "Xvfb cannot start: " + display.Failure();
        return shot;
    }
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::filesystem::create_directories(shot.file.parent_path());
    // A picture left by an earlier run must not be taken for this one's.
    std::filesystem::remove(shot.file);
    char at[32];
    // Seventeen significant digits carry a double through text unchanged.
    std::snprintf(at, sizeof at, "%.17g", seconds);
    // Declared out here so that the folder outlives the run that uses it.
    TempDir data;
    std::vector<std::string> all{"--screenshot", shot.file.string(), "--at", at};
    // The flag is matched as a whole argument, with its folder as the next one.
    if (std::find(arguments.begin(), arguments.end(), "--data-dir") == arguments.end())
        all.insert(all.end(), {"--data-dir", data.Path().string()});
    // The screens' own pictures, without the banner over them, unless a shot asks for adverts.
    if (std::none_of(arguments.begin(), arguments.end(), [](const std::string& a) { return a.starts_with("--ads"); }))
        all.insert(all.end(), {"--ads", "none"});
    all.insert(all.end(), arguments.begin(), arguments.end());
    const ProcessResult run = BrindleProcess(all).Wait(std::chrono::seconds(120));
    if (run.exitCode != 0) {
        shot.failure = "brindle exited with " + std::to_string(run.exitCode) + ":\n" + run.err;
        return shot;
    }
    std::string error;
    shot.picture = Platform::ReadPng(shot.file, error);
    if (!shot.picture) shot.failure = shot.file.string() + ": " + error;
    return shot;
}

}  // namespace BrindleTest
