// What a window run draws, as a screenshot sees it.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "e2e/BrindleProcess.h"
#include "e2e/ContentPaths.h"
#include "e2e/Screenshot.h"
#include "e2e/TempDir.h"
#include "unit/Sdl/XvfbDisplay.h"

namespace BrindleTest {
namespace {

// The fixture scene's sky: its fog colour [0.7, 0.8, 1.0] in 8 bits.
constexpr int SkyRed = 179;
constexpr int SkyGreen = 204;
constexpr int SkyBlue = 255;

// Expects the pixel packed as 0xRRGGBBAA. Each colour channel may be off by one, since 0.7 * 255
// is 178.5 and may land on 178 or 179; alpha must be exactly 255.
bool IsSky(std::uint32_t rgba) {
    const auto near = [](std::uint32_t channel, int wanted) {
        // The cast keeps the difference signed: 178 - 179 gives -1, where unsigned arithmetic
        // would wrap round to a huge number.
        return std::abs(static_cast<int>(channel) - wanted) <= 1;
    };
    return near(rgba >> 24, SkyRed) && near((rgba >> 16) & 0xff, SkyGreen) && near((rgba >> 8) & 0xff, SkyBlue) &&
           (rgba & 0xff) == 0xff;
}

// One window size to test. The name ends up in the test's own name, so it must be unique and hold
// only letters, digits or underscores.
struct WindowCase {
    const char* name;
    int width;
    int height;
};

class ScreenshotTest : public ::testing::TestWithParam<WindowCase> {};

TEST_P(ScreenshotTest, IsTheWindowsSizeWithTheSkyAlongTheTop) {
    const WindowCase& window = GetParam();
    const Screenshot shot =
        TakeScreenshot(0.5, {"--window", std::to_string(window.width) + "x" + std::to_string(window.height),
                             "--content", FixtureContent().string(), "--scene", "Level_1"});
    // This check comes before the assertion so that a machine without a display skips; any other
    // failure leaves no picture and fails with its reason.
    if (shot.failure.starts_with("Xvfb cannot start")) GTEST_SKIP() << shot.failure;
    ASSERT_TRUE(shot.picture) << shot.failure;
    EXPECT_EQ(shot.picture->width, window.width);
    EXPECT_EQ(shot.picture->height, window.height);
    // Samples the top eight rows at every seventh column, 78 pixels a row at width 540. ASSERT
    // stops at the first wrong one instead of reporting hundreds.
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < shot.picture->width; x += 7)
            ASSERT_TRUE(IsSky(shot.picture->At(x, y)))
                << "pixel " << x << ", " << y << " is " << std::hex << shot.picture->At(x, y) << " in " << shot.file;
}

INSTANTIATE_TEST_SUITE_P(Windows, ScreenshotTest,
                         ::testing::Values(WindowCase{"Phone", 540, 960}, WindowCase{"FullHd", 1080, 1920}),
                         [](const auto& info) { return std::string(info.param.name); });

// The autopilot plays in a window as it does headless: by the screenshot it has started the level.
TEST(ScreenshotRunTest, TheAutopilotPlaysInTheWindowUpToTheScreenshot) {
    TempDir dir;
    const Screenshot shot =
        TakeScreenshot(2.0, {"--scene", "Level_1", "--autoplay", "1", "--end-state", (dir / "end.txt").string()});
    if (shot.failure.starts_with("Xvfb cannot start")) GTEST_SKIP() << shot.failure;
    ASSERT_TRUE(shot.picture) << shot.failure;
    // No --window is passed here, so this is the width a run takes by default.
    EXPECT_EQ(shot.picture->width, 540);
    const std::string end = ReadBytes(dir / "end.txt");
    // The newlines on both sides match a whole line, so "clock 20" would not pass for the 2.0
    // seconds asked for above.
    EXPECT_NE(end.find("\nclock 2\n"), std::string::npos) << end;
    EXPECT_NE(end.find("\nlevel.state 1\n"), std::string::npos) << "the level is not in play: " << end;
}

// Found before the run: a whole session is not played for a picture that cannot be kept.
TEST(ScreenshotFileTest, AFileThatCannotBeWrittenIsOneMessageBeforeTheRun) {
    // This test calls RunBrindle directly, so it brings up its own display, which must outlive the
    // run.
    XvfbDisplay display;
    SKIP_WITHOUT_XVFB(display);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    TempDir data;
    const std::string file = (data / "no-such-folder" / "shot.png").string();
    const ProcessResult run = RunBrindle({"--screenshot", file, "--at", "0.1", "--content", FixtureContent().string(),
                                          "--data-dir", data.Path().string()});
    EXPECT_EQ(run.exitCode, 2) << run.err;
    // Comparing the whole of stderr proves that nothing else was printed.
    EXPECT_EQ(run.err, "brindle: --screenshot \"" + file + "\": cannot be written there: no such folder " +
                           (data / "no-such-folder").string() + "\n");
}

}  // namespace
}  // namespace BrindleTest
