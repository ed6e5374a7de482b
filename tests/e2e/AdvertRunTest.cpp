// Whole runs with the game's own adverts: the autopilot watching the videos
// of the win screens, and an input timeline that closes an interstitial.

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "e2e/BrindleProcess.h"
#include "e2e/TempDir.h"

namespace BrindleTest {
namespace {

struct AutoplayRun {
    int exitCode = -1;
    int coins = -1;
    std::size_t rewardLines = 0;
    std::size_t wins = 0;
    std::string output;
};

std::size_t CountOf(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
    return count;
}

// Ten attempts from fresh progress; the coins the store holds at the end.
// Frames of 1/10 s: the autopilot wins the same ten levels and sits through
// the same videos, in a sixth of the frames.
AutoplayRun PlayTen(const std::vector<std::string>& extra) {
    TempDir data;
    const std::string endState = (data.Path() / "end.txt").string();
    std::vector<std::string> arguments{
        "--headless", "--autoplay",         "10",          "--seed", "1", "--scene", "Level_1", "--frame-time", "1/10",
        "--data-dir", data.Path().string(), "--end-state", endState};
    arguments.insert(arguments.end(), extra.begin(), extra.end());
    const ProcessResult run = RunBrindle(arguments);
    AutoplayRun result;
    result.exitCode = run.exitCode;
    result.output = run.out;
    result.rewardLines = CountOf(run.err, "[Zefa Hub] Reward video ad reward, give rewards to the player.");
    result.wins = CountOf(run.out, ": won ");
    std::ifstream in(endState);
    const std::regex coin(R"(progress\.Coin (\d+))");
    for (std::string line; std::getline(in, line);)
        if (std::smatch match; std::regex_match(line, match, coin)) result.coins = std::stoi(match[1]);
    return result;
}

TEST(AdvertRunTest, TheAutopilotWatchingEveryWinScreensVideoEndsWith100MoreCoinsEach) {
    const AutoplayRun plain = PlayTen({});
    const AutoplayRun watching = PlayTen({"--watch-videos"});
    const AutoplayRun nothingToWatch = PlayTen({"--watch-videos", "--ads", "none"});
    for (const AutoplayRun* run : {&plain, &watching, &nothingToWatch}) {
        EXPECT_EQ(run->exitCode, 0) << run->output;
        EXPECT_EQ(run->wins, 10u) << run->output;
    }
    ASSERT_GT(plain.coins, 0);
    // The run ends as the tenth win screen comes up: nine win screens had a video.
    EXPECT_EQ(watching.rewardLines, 9u);
    EXPECT_EQ(watching.coins, plain.coins + 100 * static_cast<int>(watching.rewardLines));
    EXPECT_EQ(plain.rewardLines, 0u);
    EXPECT_EQ(nothingToWatch.rewardLines, 0u);
    EXPECT_EQ(nothingToWatch.coins, plain.coins) << "without adverts the watching changes nothing";
}

// The exit of the pre-level screen brings the interstitial over the menu; the
// timeline's later finger taps its close button 2.4 s later, by the run's clock.
TEST(AdvertRunTest, ATimelineClosesTheInterstitialAndAHeldRunStillEndsAtItsEnd) {
    const std::string exitTap =
        R"({"time": 0.5, "touch": {"id": 0, "phase": "down", "x": 115, "y": 1665}},
           {"time": 0.6, "touch": {"id": 0, "phase": "up"}})";
    const std::string closeTap =
        R"(, {"time": 3.0, "touch": {"id": 1, "phase": "down", "x": 930, "y": 1790}},
           {"time": 3.1, "touch": {"id": 1, "phase": "up"}})";
    struct Case {
        const char* name;
        std::string events;
        std::string summary;
    };
    const Case cases[] = {
        // Held from the tap's frame until the close, 2.5 s: the game clock ends that much short.
        {"Closed", exitTap + closeTap, "ran 240 frames, clock 1.500 s, scene \"StartMenu\""},
        {"NeverClosed", exitTap, "ran 240 frames, clock 0.600 s, scene \"StartMenu\""},
    };
    for (const Case& c : cases) {
        TempDir data;
        const std::string timeline = (data.Path() / "exit.json").string();
        std::ofstream(timeline) << R"({"screen": [1080, 1920], "events": [)" << c.events << R"(], "end": 4.0})";
        const ProcessResult run =
            RunBrindle({"--headless", "--scene", "Level_1", "--input", timeline, "--data-dir", data.Path().string()});
        EXPECT_EQ(run.exitCode, 0) << c.name << run.err;
        EXPECT_EQ(run.out, c.summary + "\n") << c.name;
    }
}

}  // namespace
}  // namespace BrindleTest
