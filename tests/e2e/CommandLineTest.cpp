// The options of `brindle`, as a player or a script types them.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "e2e/BrindleProcess.h"
#include "e2e/TempDir.h"

namespace BrindleTest {
namespace {

namespace fs = std::filesystem;

// Starts the built program through RunBrindle with a list of arguments and checks its exit code
// and the text it printed. Help exits with 0 and writes to standard output; a refused command line
// exits with 2 and gives the reason in one line on standard error. The refusals are rows of a
// table that googletest turns into one test per row, and the message endings shared by several
// rows are constants above it. The last test needs real files, so it lays out links in a temporary
// directory and builds its expected messages from those paths.
TEST(CommandLineTest, HelpListsEveryOptionOnItsOwnLine) {
    const ProcessResult run = RunBrindle({"--help"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    for (const char* option :
         {"--headless", "--frame-time S", "--seconds S", "--frames N", "--seed S", "--data-dir DIR", "--input FILE",
          "--content DIR", "--scene NAME", "--internet none|mobile|lan", "--android", "--check-content", "--window WxH",
          "--screenshot FILE", "--at S", "--record FILE", "--end-state FILE", "--help"}) {
        // The newline and two spaces in front tie the option to the start of a help line, so a
        // mention inside another option's description does not count. The space behind keeps "--at
        // S" from matching a longer placeholder such as "--at SECONDS".
        EXPECT_NE(run.out.find(std::string("\n  ") + option + " "), std::string::npos) << option << "\n" << run.out;
    }
    // The newline makes this the end of its help line, so words added after the default fail the
    // test, as a different default scene does.
    EXPECT_NE(run.out.find("first scene (default Splash)\n"), std::string::npos) << run.out;
    // The limits a value is checked against are told before it is refused.
    for (const char* limit : {"0.0001 to 1/3", "0 to 1000000000"})
        EXPECT_NE(run.out.find(limit), std::string::npos) << limit << "\n" << run.out;
}

struct BadCommandLine {
    // Becomes the last part of the test's name, so googletest needs it to be unique within the
    // table and free of spaces and punctuation.
    const char* name;
    // One string per argument, so a row can pass an empty one, as EmptyScene does, and can spell a
    // value either way: "--frames", "12x" as two strings or "--frames=-1" as one.
    std::vector<std::string> arguments;
    // The reason alone, without the "brindle: " in front and the newline behind, which the test
    // adds.
    std::string message;
};

// Has no members of its own: it ties the test body and the table below to the row type.
class BadCommandLineTest : public ::testing::TestWithParam<BadCommandLine> {};

TEST_P(BadCommandLineTest, IsRefusedWithExitCode2AndTheReason) {
    const ProcessResult run = RunBrindle(GetParam().arguments);
    // 2 stands for a command line that was refused. A run that is asked for properly but cannot
    // start exits with 1 in the headless run tests.
    EXPECT_EQ(run.exitCode, 2);
    // The whole of standard error is compared, so a log line printed before the refusal, or a
    // second reason after it, fails the row.
    EXPECT_EQ(run.err, "brindle: " + GetParam().message + "\n");
    EXPECT_EQ(run.out, "");
}

// The upper limit is itself allowed: 1/3 is a valid frame time, while 0.5 and 1/2 are refused.
// Several rows end with this text, so a change to the program's wording is made once here.
const std::string FrameTimeRange =
    "expected a frame time in seconds from 0.0001 to 1/3, a number or a fraction such as 1/60 (longer frames are cut "
    "to 1/3 by the engine)";
// The limit is the largest signed 64-bit number, 2^63 - 1. The row past it uses twenty nines,
// which do not fit an unsigned 64-bit number either, so a value that wrapped around or was clamped
// would show up as a missing refusal.
const std::string FramesRange = "expected a whole number of frames from 0 to 9223372036854775807";
// Covers three ways to fail with one message: "soon" is no number, 2e9 is a number past the limit,
// and 1e999 is too large for a double.
const std::string SecondsRange = "expected a number of seconds from 0 to 1000000000";

// Many rows give neither --headless nor --data-dir, so they count on being refused before a window
// opens or the user's own preferences are touched; a row that became valid would start a real run.
// When two paths clash, the message names them in a fixed order whatever order they were typed in:
// input, screenshot, record, end state, preferences. EndStateAndScreenshot types --end-state first
// and still expects --screenshot first. The "./x" rows show that paths are compared by where they
// lead, not by spelling.
INSTANTIATE_TEST_SUITE_P(
    Options, BadCommandLineTest,
    ::testing::Values(
        BadCommandLine{"MisspeltOption", {"--headles"}, "unknown option \"--headles\" (see --help)"},
        BadCommandLine{"NotAnOption", {"level1"}, "unknown option \"level1\" (see --help)"},
        BadCommandLine{"MissingValue", {"--headless", "--frames"}, "--frames needs a value: N"},
        BadCommandLine{"FramesNotANumber", {"--frames", "12x"}, "--frames \"12x\": " + FramesRange},
        BadCommandLine{"FramesNegative", {"--frames=-1"}, "--frames \"-1\": " + FramesRange},
        BadCommandLine{"FramesPastTheLargest",
                       {"--frames", "99999999999999999999"},
                       "--frames \"99999999999999999999\": " + FramesRange},
        BadCommandLine{"SecondsNotANumber", {"--seconds", "soon"}, "--seconds \"soon\": " + SecondsRange},
        BadCommandLine{"SecondsPastTheLongestRun", {"--seconds", "2e9"}, "--seconds \"2e9\": " + SecondsRange},
        BadCommandLine{"SecondsBeyondAnyNumber", {"--seconds", "1e999"}, "--seconds \"1e999\": " + SecondsRange},
        BadCommandLine{"SecondsAndFrames", {"--seconds", "2", "--frames", "5"}, "give --seconds or --frames, not both"},
        BadCommandLine{"FrameTimeZero", {"--frame-time", "0"}, "--frame-time \"0\": " + FrameTimeRange},
        BadCommandLine{"FrameTimePastAThird", {"--frame-time", "0.5"}, "--frame-time \"0.5\": " + FrameTimeRange},
        // Each of these rounds to a float frame time of 0 or nearly so: the run would never end.
        BadCommandLine{
            "FrameTimeNearlyNothing", {"--frame-time", "1e-300"}, "--frame-time \"1e-300\": " + FrameTimeRange},
        BadCommandLine{
            "FrameTimeSmallestDouble", {"--frame-time", "4.9e-324"}, "--frame-time \"4.9e-324\": " + FrameTimeRange},
        BadCommandLine{
            "FrameTimeBelowAnyFloat", {"--frame-time", "1e-46"}, "--frame-time \"1e-46\": " + FrameTimeRange},
        BadCommandLine{"FrameTimeJustBelowTheShortest",
                       {"--frame-time", "0.00009"},
                       "--frame-time \"0.00009\": " + FrameTimeRange},
        BadCommandLine{"FrameTimeOverZero", {"--frame-time", "1/0"}, "--frame-time \"1/0\": " + FrameTimeRange},
        BadCommandLine{"FrameTimeHalfAFraction", {"--frame-time", "1/"}, "--frame-time \"1/\": " + FrameTimeRange},
        BadCommandLine{
            "FrameTimeFractionPastAThird", {"--frame-time", "1/2"}, "--frame-time \"1/2\": " + FrameTimeRange},
        BadCommandLine{
            "SeedNegative", {"--seed", "-3"}, "--seed \"-3\": expected a whole number from 0 to 18446744073709551615"},
        BadCommandLine{
            "WindowNotASize",
            {"--window", "540by960"},
            "--window \"540by960\": expected a window size WxH in pixels, each side from 1 to 16384, such as "
            "540x960"},
        BadCommandLine{"WindowTooLarge",
                       {"--window", "540x20000"},
                       "--window \"540x20000\": expected a window size WxH in pixels, each side from 1 to 16384, such "
                       "as 540x960"},
        BadCommandLine{"WindowWithHeadless",
                       {"--headless", "--window", "540x960"},
                       "--window sizes the window: give it without --headless"},
        BadCommandLine{"ScreenshotWithoutAt", {"--screenshot", "a.png"}, "give --screenshot FILE and --at S together"},
        BadCommandLine{"AtWithoutScreenshot", {"--at", "2"}, "give --screenshot FILE and --at S together"},
        BadCommandLine{
            "AtNegative", {"--at", "-1"}, "--at \"-1\": expected a game clock in seconds from 0 to 1000000000"},
        BadCommandLine{"ScreenshotHeadless",
                       {"--headless", "--screenshot", "a.png", "--at", "1"},
                       "--screenshot draws in a window: give it without --headless"},
        BadCommandLine{"ScreenshotWithSeconds",
                       {"--screenshot", "a.png", "--at", "1", "--seconds", "2"},
                       "--screenshot ends the run at its --at clock: give it without --seconds or --frames"},
        BadCommandLine{"RecordHeadless",
                       {"--headless", "--record", "r.json"},
                       "--record keeps what a player does in a window: give it without --headless"},
        BadCommandLine{"RecordWithInput",
                       {"--record", "r.json", "--input", "i.json"},
                       "--record keeps a person's own play: give it without --input or --autoplay"},
        BadCommandLine{"UnknownInternet", {"--internet", "wifi"}, "--internet \"wifi\": expected none, mobile or lan"},
        BadCommandLine{
            "UnknownAds",
            {"--ads", "some"},
            "--ads \"some\": expected fill, none, late:S (S seconds from 0 to 1000000), init-fails or errors"},
        BadCommandLine{
            "AdsLateWithoutSeconds",
            {"--ads", "late:"},
            "--ads \"late:\": expected fill, none, late:S (S seconds from 0 to 1000000), init-fails or errors"},
        BadCommandLine{"AdsLateNegative",
                       {"--ads=late:-1"},
                       "--ads \"late:-1\": expected fill, none, late:S (S seconds from 0 to 1000000), init-fails or "
                       "errors"},
        BadCommandLine{"WatchVideosWithoutTheAutopilot",
                       {"--headless", "--watch-videos"},
                       "--watch-videos is the autopilot's: give it with --autoplay"},
        BadCommandLine{"SwitchWithAValue", {"--android=yes"}, "--android takes no value"},
        BadCommandLine{"EmptyDataDir", {"--data-dir="}, "--data-dir \"\": expected a path, not empty"},
        BadCommandLine{"EmptyScene", {"--scene", ""}, "--scene \"\": expected a scene name, not empty"},
        // Files that would be lost: one written over another, or over what the run reads.
        BadCommandLine{"EndStateOverTheInput",
                       {"--headless", "--frames", "1", "--input", "in.json", "--end-state", "in.json"},
                       "--input \"in.json\" and --end-state \"in.json\" are the same file"},
        BadCommandLine{"ScreenshotOverTheInput",
                       {"--input", "in.json", "--screenshot", "./in.json", "--at", "1"},
                       "--input \"in.json\" and --screenshot \"./in.json\" are the same file"},
        BadCommandLine{"RecordAndScreenshot",
                       {"--record", "x", "--screenshot", "x", "--at", "1"},
                       "--screenshot \"x\" and --record \"x\" are the same file"},
        BadCommandLine{"RecordAndEndState",
                       {"--record", "x", "--end-state", "x"},
                       "--record \"x\" and --end-state \"x\" are the same file"},
        BadCommandLine{"EndStateAndScreenshot",
                       {"--end-state", "x", "--screenshot", "./x", "--at", "1"},
                       "--screenshot \"./x\" and --end-state \"x\" are the same file"},
        BadCommandLine{"EndStateOverThePreferences",
                       {"--headless", "--frames", "1", "--data-dir", ".", "--end-state", "preferences.sqlite"},
                       "--end-state \"preferences.sqlite\" and the preferences \"./preferences.sqlite\" are the same "
                       "file"},
        // Found before the run, not after a whole session is played.
        BadCommandLine{
            "EndStateInAMissingFolder",
            {"--headless", "--frames", "1", "--end-state", "no-such-folder/end.txt"},
            "--end-state \"no-such-folder/end.txt\": cannot be written there: no such folder no-such-folder"},
        BadCommandLine{"RecordInAMissingFolder",
                       {"--record", "no-such-folder/r.json"},
                       "--record \"no-such-folder/r.json\": cannot be written there: no such folder no-such-folder"},
        BadCommandLine{"ScreenshotOnAFolder",
                       {"--screenshot", ".", "--at", "1"},
                       "--screenshot \".\": cannot be written there: a folder, not a file"}),
    [](const ::testing::TestParamInfo<BadCommandLine>& info) { return std::string(info.param.name); });

// A link or a second name is the file it leads to: a screenshot through a link
// to the store would turn the player's progress into a picture.
TEST(CommandLineFilesTest, FilesAreComparedAfterFollowingLinks) {
    TempDir dir;
    // The file name is not free to choose: the program looks for preferences.sqlite inside the
    // folder given as --data-dir, and the clash is found only if this is that file.
    const fs::path store = dir / "data" / "preferences.sqlite";
    // An output stream does not create folders, so without this the next write would fail without
    // a word.
    fs::create_directories(store.parent_path());
    // The stream is a temporary, closed at the end of the statement, so the text is on disk before
    // the program starts. It is plain text and not a real store, which is enough because a refused
    // run must not open it.
    std::ofstream(store) << "progress";
    std::ofstream(dir / "in.json") << "{}";
    // The target comes first and the new name second: shot.png leads to the store.
    fs::create_symlink(store, dir / "shot.png");
    fs::create_symlink(dir / "in.json", dir / "end.txt");
    // A hard link has no target to follow: record.json and in.json are two equal names of one
    // file. Resolving paths leaves them different, so this case passes only when the files
    // themselves are compared.
    fs::create_hard_link(dir / "in.json", dir / "record.json");
    // A link to a file that is not there yet still leads to it.
    fs::create_symlink(dir / "later.txt", dir / "dangling.txt");
    const std::string data = (dir / "data").string();
    // The expected messages contain the temporary directory, so this table is built while the test
    // runs. They show the paths as typed and not where they lead. In the last case the input
    // later.txt does not exist, yet the clash is what gets reported, so the comparison comes
    // before the input is read.
    const struct {
        std::vector<std::string> arguments;
        std::string message;
    } cases[] = {
        {{"--screenshot", (dir / "shot.png").string(), "--at", "1", "--data-dir", data},
         "--screenshot \"" + (dir / "shot.png").string() + "\" and the preferences \"" + store.string() +
             "\" are the same file"},
        {{"--headless", "--frames", "1", "--input", (dir / "in.json").string(), "--end-state",
          (dir / "end.txt").string(), "--data-dir", data},
         "--input \"" + (dir / "in.json").string() + "\" and --end-state \"" + (dir / "end.txt").string() +
             "\" are the same file"},
        {{"--record", (dir / "record.json").string(), "--end-state", (dir / "in.json").string(), "--data-dir", data},
         "--record \"" + (dir / "record.json").string() + "\" and --end-state \"" + (dir / "in.json").string() +
             "\" are the same file"},
        {{"--headless", "--frames", "1", "--end-state", (dir / "dangling.txt").string(), "--input",
          (dir / "later.txt").string(), "--data-dir", data},
         "--input \"" + (dir / "later.txt").string() + "\" and --end-state \"" + (dir / "dangling.txt").string() +
             "\" are the same file"},
    };
    for (const auto& test : cases) {
        const ProcessResult run = RunBrindle(test.arguments);
        EXPECT_EQ(run.exitCode, 2) << run.err;
        EXPECT_EQ(run.err, "brindle: " + test.message + "\n");
    }
    // Opening a file for writing normally empties it, so unchanged bytes after all four refusals
    // show that the clash was found before any output was opened.
    EXPECT_EQ(ReadBytes(store), "progress");
    EXPECT_EQ(ReadBytes(dir / "in.json"), "{}");
}

}  // namespace
}  // namespace BrindleTest
