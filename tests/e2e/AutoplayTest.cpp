// `brindle --headless --autoplay N`: the autopilot plays whole level
// attempts from the stored progress, one line each, then the tally.

#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "App/GameTypes.h"
#include "Platform/Content/ComponentRegistry.h"
#include "e2e/BrindleProcess.h"
#include "e2e/TempDir.h"

namespace BrindleTest {
namespace {

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The levels need every class they name: the team mates, enemies, ball, pickups and props.
bool GameplayRegistered() {
    Platform::ComponentRegistry registry;
    Brindle::RegisterGameTypes(registry);
    for (const char* type : {"Teammate", "Enemy", "Ball", "GoalTrigger", "Coin_A", "Swing_A", "FloorButton"})
        if (!registry.FindComponent(type)) return false;
    return true;
}

TEST(AutoplayTest, WinsTwoLevelsFromFreshProgressAndTheNextRunGoesOn) {
    if (!GameplayRegistered()) GTEST_SKIP() << "the level content needs the gameplay classes registered";
    TempDir data;
    const std::regex attempt(R"(level (\d+): won coins=\d+ lives=[123] squad=\d+ seconds=\d+\.\d\d)");
    const ProcessResult first =
        RunBrindle({"--headless", "--autoplay", "2", "--seed", "1", "--data-dir", data.Path().string()});
    EXPECT_EQ(first.exitCode, 0) << first.out << first.err;
    const std::vector<std::string> lines = Lines(first.out);
    ASSERT_EQ(lines.size(), 3u) << first.out;
    std::smatch match;
    ASSERT_TRUE(std::regex_match(lines[0], match, attempt)) << lines[0];
    EXPECT_EQ(match[1], "1");
    ASSERT_TRUE(std::regex_match(lines[1], match, attempt)) << lines[1];
    EXPECT_EQ(match[1], "2");
    EXPECT_EQ(lines[2], "2 passed, 0 failed");

    // The wins were saved as a player's are: the next run starts at level 3.
    const ProcessResult next =
        RunBrindle({"--headless", "--autoplay", "1", "--seed", "1", "--data-dir", data.Path().string()});
    ASSERT_FALSE(Lines(next.out).empty()) << next.err;
    EXPECT_TRUE(Lines(next.out)[0].starts_with("level 3: ")) << next.out;
}

TEST(AutoplayTest, HelpTellsTheOptionAndItsLimits) {
    const ProcessResult run = RunBrindle({"--help"});
    EXPECT_NE(run.out.find("\n  --autoplay N "), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("1 to 100000"), std::string::npos) << run.out;
}

struct BadAutoplay {
    const char* name;
    std::vector<std::string> arguments;
    std::string message;
};

class BadAutoplayTest : public ::testing::TestWithParam<BadAutoplay> {};

TEST_P(BadAutoplayTest, IsRefusedWithExitCode2AndTheReason) {
    TempDir data;
    std::vector<std::string> arguments = GetParam().arguments;
    arguments.insert(arguments.end(), {"--data-dir", data.Path().string()});
    const ProcessResult run = RunBrindle(arguments);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.err, "brindle: " + GetParam().message + "\n");
    EXPECT_EQ(run.out, "");
}

INSTANTIATE_TEST_SUITE_P(
    Options, BadAutoplayTest,
    ::testing::Values(
        BadAutoplay{"NoAttempts",
                    {"--autoplay", "0"},
                    "--autoplay \"0\": expected a whole number of level attempts from 1 to 100000"},
        BadAutoplay{"NotANumber",
                    {"--autoplay", "ten"},
                    "--autoplay \"ten\": expected a whole number of level attempts from 1 to 100000"},
        BadAutoplay{"TooMany",
                    {"--autoplay", "100001"},
                    "--autoplay \"100001\": expected a whole number of level attempts from 1 to 100000"},
        BadAutoplay{
            "WithATimeline", {"--autoplay", "2", "--input", "fingers.json"}, "give --autoplay or --input, not both"},
        BadAutoplay{"WithAnEnd",
                    {"--autoplay", "2", "--seconds", "5"},
                    "--autoplay ends when its attempts are played: give it without --seconds or --frames"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace BrindleTest
