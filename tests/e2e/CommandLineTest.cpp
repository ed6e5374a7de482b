// The options of `brindle`, as a player or a script types them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/BrindleProcess.h"

namespace BrindleTest {
namespace {

TEST(CommandLineTest, HelpListsEveryOptionOnItsOwnLine) {
    const ProcessResult run = RunBrindle({"--help"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    for (const char* option :
         {"--headless", "--frame-time S", "--seconds S", "--frames N", "--seed S", "--data-dir DIR", "--input FILE",
          "--content DIR", "--scene NAME", "--internet none|mobile|lan", "--android", "--check-content", "--help"}) {
        EXPECT_NE(run.out.find(std::string("\n  ") + option + " "), std::string::npos) << option << "\n" << run.out;
    }
}

struct BadCommandLine {
    std::vector<std::string> arguments;
    std::string message;
};

class BadCommandLineTest : public ::testing::TestWithParam<BadCommandLine> {};

TEST_P(BadCommandLineTest, IsRefusedWithExitCode2AndTheReason) {
    const ProcessResult run = RunBrindle(GetParam().arguments);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.err, "brindle: " + GetParam().message + "\n");
    EXPECT_EQ(run.out, "");
}

INSTANTIATE_TEST_SUITE_P(
    Options, BadCommandLineTest,
    ::testing::Values(
        BadCommandLine{{"--headles"}, "unknown option \"--headles\" (see --help)"},
        BadCommandLine{{"level1"}, "unknown option \"level1\" (see --help)"},
        BadCommandLine{{"--headless", "--frames"}, "--frames needs a value: N"},
        BadCommandLine{{"--frames", "12x"}, "--frames \"12x\": expected a whole number of frames, 0 or more"},
        BadCommandLine{{"--frames=-1"}, "--frames \"-1\": expected a whole number of frames, 0 or more"},
        BadCommandLine{{"--seconds", "soon"}, "--seconds \"soon\": expected a number of seconds, 0 or more"},
        BadCommandLine{{"--seconds", "2", "--frames", "5"}, "give --seconds or --frames, not both"},
        BadCommandLine{{"--frame-time", "0"},
                       "--frame-time \"0\": expected a frame time in seconds above 0 and at most 1/3 (longer frames "
                       "are cut to 1/3 by the engine)"},
        BadCommandLine{{"--frame-time", "0.5"},
                       "--frame-time \"0.5\": expected a frame time in seconds above 0 and at most 1/3 (longer "
                       "frames are cut to 1/3 by the engine)"},
        BadCommandLine{{"--seed", "-3"}, "--seed \"-3\": expected a whole number from 0 to 18446744073709551615"},
        BadCommandLine{{"--internet", "wifi"}, "--internet \"wifi\": expected none, mobile or lan"},
        BadCommandLine{{"--android=yes"}, "--android takes no value"},
        BadCommandLine{{"--data-dir="}, "--data-dir \"\": expected a path, not empty"},
        BadCommandLine{{"--scene", ""}, "--scene \"\": expected a scene name, not empty"}));

}  // namespace
}  // namespace BrindleTest
