// Whole headless runs of the built game: how long they run, where the
// preferences go, and how a run ends.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "Platform/Core/Log.h"
#include "Platform/Services/PreferenceStore.h"
#include "e2e/BrindleProcess.h"
#include "e2e/ContentPaths.h"
#include "e2e/TempDir.h"

namespace BrindleTest {
namespace {

namespace fs = std::filesystem;

// Starts the game as a child process, nearly always without a window, and checks its exit code,
// its summary line, its logged errors and the files it leaves. The HeadlessRunTest fixture gives a
// test its own data directory, and Arguments puts that on the command line. Runs that end by
// themselves go through RunBrindle; a run that must be signalled, or lose its reader, is held as a
// BrindleProcess, and a test that signals it first waits for the log line saying the scene is
// running. SavePlayersProgress before a run and ExpectPlayersProgress after it show that the saved
// values survived.
std::vector<std::string> ErrorLines(const std::string& err) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    // A newline at the very end leaves start equal to the size, so no empty last line is looked
    // at; empty text gives an empty list.
    while (start < err.size()) {
        // Without a newline find returns npos, and min turns that into the end of the text. Left
        // as npos, end + 1 below would wrap to 0 and the loop would start over for ever.
        const std::size_t end = std::min(err.find('\n', start), err.size());
        const std::string line = err.substr(start, end - start);
        // The prefix must open the line. Order and repeats are kept, because the tests compare the
        // whole list.
        if (line.starts_with("error: ")) lines.push_back(line);
        // Steps over the newline. For "a\nerror: b\n", 11 characters long, end is 1 and then 10,
        // so start goes 0, 2, 11 and the loop stops.
        start = end + 1;
    }
    return lines;
}

// A recording of half a second, which says so at its end.
std::string RecordedHalfSecond() {
    return (fs::path(BRINDLE_SOURCE_DIR) / "tests" / "e2e" / "fixtures" / "timelines" / "ends-at-half-a-second.json")
        .string();
}

// Googletest builds a new fixture object for each test, and for each row of a table, so no store
// is carried from one test to the next.
class HeadlessRunTest : public ::testing::Test {
protected:
    // A headless run of the fixture's game scene with its own data directory.
    std::vector<std::string> Arguments(std::vector<std::string> more) const {
        // --headless has to stay first: the test without a display removes it by erasing the first
        // element.
        std::vector<std::string> arguments{"--headless", "--content",          FixtureContent().string(),
                                           "--data-dir", data.Path().string(), "--scene",
                                           "Level_1"};
        // The further arguments go last so that they can override the ones above: a second --scene
        // wins over Level_1, which the missing scene test relies on.
        arguments.insert(arguments.end(), more.begin(), more.end());
        return arguments;
    }

    // Belongs to the fixture, so it outlives the process objects that are local to a test body.
    TempDir data;
};

struct RunLength {
    const char* name;
    std::vector<std::string> arguments;
    // The summary line without its newline. The clock is frames times frame time to three
    // decimals, with 1/60 s as the frame time when none is given.
    std::string summary;
};

// WithParamInterface adds just the parameter. TestWithParam would bring in a second
// ::testing::Test base beside the one from HeadlessRunTest.
class RunLengthTest : public HeadlessRunTest, public ::testing::WithParamInterface<RunLength> {};

TEST_P(RunLengthTest, RunsAsLongAsAskedAndSaysSo) {
    const ProcessResult run = RunBrindle(Arguments(GetParam().arguments));
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // An exact match: the summary must be all that reaches standard output, so that a script can
    // read it.
    EXPECT_EQ(run.out, GetParam().summary + "\n");
    EXPECT_EQ(ErrorLines(run.err), std::vector<std::string>{});
    // Holds for the row with 0 frames too: the store is created even when no frame is played.
    EXPECT_TRUE(fs::exists(data / "preferences.sqlite"));
}

// The rows without a frame time count in sixtieths: 120 / 60 = 2.000 and 45 / 60 = 0.750. The
// others divide the seconds by the frame time: 1.5 / 0.25 = 6 frames, and 100000 / 0.1 = 1000000.
INSTANTIATE_TEST_SUITE_P(
    Lengths, RunLengthTest,
    ::testing::Values(RunLength{"Frames", {"--frames", "120"}, "ran 120 frames, clock 2.000 s, scene \"Level_1\""},
                      RunLength{"NoFrames", {"--frames", "0"}, "ran 0 frames, clock 0.000 s, scene \"Level_1\""},
                      RunLength{"Seconds",
                                {"--seconds", "1.5", "--frame-time", "0.25"},
                                "ran 6 frames, clock 1.500 s, scene \"Level_1\""},
                      // 0.01 is not exact in binary: a second is still 100 frames, not 101.
                      RunLength{"SecondsOfInexactFrames",
                                {"--seconds=1", "--frame-time=0.01"},
                                "ran 100 frames, clock 1.000 s, scene \"Level_1\""},
                      RunLength{"FrameTimeAsAFraction",
                                {"--seconds", "1", "--frame-time", "1/3"},
                                "ran 3 frames, clock 1.000 s, scene \"Level_1\""},
                      // Long runs end on the frame they should: the clock does not drift.
                      // Told nothing else, a replay stops where its recording ended...
                      RunLength{"ReplayEndsWhereItsRecordingEnded",
                                {"--input", RecordedHalfSecond()},
                                "ran 30 frames, clock 0.500 s, scene \"Level_1\""},
                      // ...and runs as long as it is told when it is.
                      RunLength{"ReplayRunsAsLongAsTold",
                                {"--input", RecordedHalfSecond(), "--frames", "45"},
                                "ran 45 frames, clock 0.750 s, scene \"Level_1\""},
                      RunLength{"LongRunEndsOnTime",
                                {"--seconds", "100000", "--frame-time", "0.1"},
                                "ran 1000000 frames, clock 100000.000 s, scene \"Level_1\""}),
    [](const ::testing::TestParamInfo<RunLength>& info) { return std::string(info.param.name); });

// The game opens at the splash, which gives way to the menu; --scene opens at the game scene.
TEST_F(HeadlessRunTest, RealGameOpensAtTheSplashThenTheMenu) {
    struct Case {
        std::vector<std::string> more;
        std::string summary;
    };
    // The splash is still up at 2 s and gone by 3 s, so a change to its length beyond those bounds
    // fails here.
    const std::vector<Case> cases{
        {{"--frames", "120"}, "ran 120 frames, clock 2.000 s, scene \"Splash\""},
        {{"--frames", "180"}, "ran 180 frames, clock 3.000 s, scene \"StartMenu\""},
        {{"--frames", "120", "--scene", "Level_1"}, "ran 120 frames, clock 2.000 s, scene \"Level_1\""},
    };
    for (const Case& test : cases) {
        // Built by hand because Arguments would name the fixture content and Level_1, and this
        // test is about the defaults. The three runs share one data directory, so the later ones
        // open the store the first one left.
        std::vector<std::string> arguments{"--headless", "--data-dir", data.Path().string()};
        arguments.insert(arguments.end(), test.more.begin(), test.more.end());
        const ProcessResult run = RunBrindle(arguments);
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(run.out, test.summary + "\n");
        EXPECT_EQ(ErrorLines(run.err), std::vector<std::string>{});
    }
}

// Without --headless the run wants a window; with no display to put it on it says so and does not start.
TEST_F(HeadlessRunTest, WithoutHeadlessAndWithoutADisplayTheRunSaysSoAndDoesNotStart) {
    std::vector<std::string> arguments = Arguments({"--frames", "3"});
    arguments.erase(arguments.begin());  // no --headless
    std::vector<std::string> environment;
    // Drops the variables that could lead to a display and keeps the rest. SDL_VIDEODRIVER goes as
    // well, since it can choose a driver that needs no display.
    for (const std::string& variable : BrindleProcess::CurrentEnvironment())
        if (!variable.starts_with("DISPLAY=") && !variable.starts_with("WAYLAND_DISPLAY=") &&
            !variable.starts_with("SDL_VIDEODRIVER="))
            environment.push_back(variable);
    const ProcessResult run = RunBrindle(arguments, environment);
    // 1 and not 2, because the command line itself is valid.
    EXPECT_EQ(run.exitCode, 1) << run.err;
    EXPECT_EQ(ErrorLines(run.err),
              std::vector<std::string>{
                  "error: [Window] no window can open: there is no display (DISPLAY and WAYLAND_DISPLAY are unset)"});
    EXPECT_EQ(run.out, "");
}

TEST_F(HeadlessRunTest, MissingFirstSceneEndsTheRunWithTheContentError) {
    const ProcessResult run = RunBrindle(Arguments({"--scene", "StartMenuu", "--frames", "5"}));
    EXPECT_NE(run.exitCode, 0);
    EXPECT_NE(run.err.find("StartMenuu"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("brindle: the first scene \"StartMenuu\" did not load"), std::string::npos) << run.err;
    EXPECT_EQ(run.out, "");
}

TEST_F(HeadlessRunTest, DataDirDefaultsToTheUsersXdgDataDirectory) {
    struct Case {
        // The whole environment of the run, not additions to the test's own, so the user's real
        // HOME cannot leak in.
        std::vector<std::string> variables;
        fs::path preferences;
    };
    TempDir home;
    // The first case sets both variables and expects XDG_DATA_HOME to win. The third uses the
    // folder "r", so that the store the second case left under "h" cannot make it pass.
    const std::vector<Case> cases{
        {{"XDG_DATA_HOME=" + (home / "xdg").string(), "HOME=" + (home / "h").string()},
         home / "xdg" / "brindle" / "preferences.sqlite"},
        {{"HOME=" + (home / "h").string()}, home / "h" / ".local" / "share" / "brindle" / "preferences.sqlite"},
        // A relative XDG_DATA_HOME does not count.
        {{"XDG_DATA_HOME=relative", "HOME=" + (home / "r").string()},
         home / "r" / ".local" / "share" / "brindle" / "preferences.sqlite"},
    };
    for (const Case& test : cases) {
        const ProcessResult run =
            RunBrindle({"--headless", "--frames", "1", "--content", FixtureContent().string()}, test.variables);
        EXPECT_EQ(run.exitCode, 0) << run.err;
        // The test creates none of these folders below its temporary directory, so the game has to
        // make the whole path.
        EXPECT_TRUE(fs::exists(test.preferences)) << test.preferences;
    }
    // An empty list here means an empty environment, which leaves no variable to derive a folder
    // from.
    const ProcessResult nowhere = RunBrindle({"--headless", "--frames", "1"}, {});
    EXPECT_EQ(nowhere.exitCode, 2);
    EXPECT_EQ(nowhere.err, "brindle: no place for the preferences: set HOME or XDG_DATA_HOME, or give --data-dir\n");
}

TEST_F(HeadlessRunTest, DamagedPreferencesAreKeptAsideAndTheGameStartsFromDefaults) {
    std::string garbage = "this is not a preferences store\n";
    // A fixed pattern, so a failure repeats. 73 is odd, so the low byte takes all 256 values
    // before it repeats: 11, 84, 157, 230, 47 and so on, 16 rounds in 4096 bytes.
    for (int i = 0; i < 4096; ++i) garbage += static_cast<char>((i * 73 + 11) % 256);
    std::ofstream(data / "preferences.sqlite", std::ios::binary) << garbage;

    const ProcessResult run = RunBrindle(Arguments({"--frames", "30"}));
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "ran 30 frames, clock 0.500 s, scene \"Level_1\"\n");

    const std::vector<std::string> errors = ErrorLines(run.err);
    // Must stop the test on failure, because errors[0] is read next.
    ASSERT_EQ(errors.size(), 1u) << run.err;
    EXPECT_NE(errors[0].find("preferences.sqlite"), std::string::npos) << errors[0];

    std::vector<fs::path> damaged;
    // The exact name of the kept file is not assumed, just that it contains "damaged". The file
    // name alone is searched, so the directory's own path cannot match.
    for (const auto& entry : fs::directory_iterator(data.Path()))
        if (entry.path().filename().string().find("damaged") != std::string::npos) damaged.push_back(entry.path());
    ASSERT_EQ(damaged.size(), 1u);
    EXPECT_EQ(ReadBytes(damaged[0]), garbage);
    // The error has to name the kept file, or a player could not find it again.
    EXPECT_NE(errors[0].find(damaged[0].filename().string()), std::string::npos) << errors[0];

    Platform::Log log;
    log.SetEcho(false);
    // Opened after the game has ended, to see what it left: a store that reads without errors, is
    // not set aside a second time, and has no Coin, so the fallback 17 comes back.
    const Platform::PreferenceStore fresh(log, data / "preferences.sqlite");
    EXPECT_EQ(log.ErrorCount(), 0u);
    EXPECT_TRUE(fresh.SetAsideFile().empty());
    EXPECT_EQ(fresh.GetInt("Coin", 17), 17);
}

TEST_F(HeadlessRunTest, InputTimelineIsPlayed) {
    // Four of the five events lie within the 60 frames, which last 1 s; the one at 1.5 s is never
    // reached.
    std::ofstream(data / "input.json") << R"({"screen": [720, 1280], "events": [
        {"time": 0.1, "touch": {"id": 0, "phase": "down", "x": 360, "y": 200}},
        {"time": 0.3, "touch": {"id": 0, "phase": "move", "x": 400, "y": 200}},
        {"time": 0.5, "touch": {"id": 0, "phase": "up"}},
        {"time": 0.6, "key": {"name": "Space", "down": true}},
        {"time": 1.5, "key": {"name": "Space", "down": false}}]})";
    const ProcessResult run = RunBrindle(Arguments({"--frames", "60", "--input", (data / "input.json").string()}));
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "ran 60 frames, clock 1.000 s, scene \"Level_1\"\n");
    // The last event comes after the run's one second.
    EXPECT_NE(run.err.find("[App] played 4 of 5 input timeline events\n"), std::string::npos) << run.err;
}

TEST_F(HeadlessRunTest, BadInputTimelineStopsTheRunBeforeItStarts) {
    // The first event is good and the second is not, so the message must count from 0 and name
    // events[1]. It also shows that the file is checked as a whole before anything is played.
    std::ofstream(data / "input.json") << R"({"events": [{"time": 0.1, "key": {"name": "Space", "down": true}},
                                                          {"time": 0.2, "key": {"name": "Spacebar", "down": true}}]})";
    std::ofstream(data / "huge.json") << R"({"events": [{"time": 1e999, "key": {"name": "Space", "down": true}}]})";
    const struct {
        fs::path file;
        // Starts with a colon because the test puts the path in front.
        std::string message;
    } cases[] = {
        {data / "input.json",
         ": events[1]: key: unknown key name \"Spacebar\" (Space, UpArrow, DownArrow, LeftArrow, RightArrow, "
         "Escape, Return)"},
        {data / "missing.json", ": cannot read the input timeline: no such file"},
        {data / "huge.json", ": events[0]: time: the number 1e999 is too large"},
        {data.Path(), ": cannot read the input timeline: a folder, not a file"},
        // Endless: read to the end, it would fill the memory.
        {"/dev/zero", ": cannot read the input timeline: a device, not a file"},
    };
    for (const auto& test : cases) {
        const ProcessResult run = RunBrindle(Arguments({"--frames", "10", "--input", test.file.string()}));
        EXPECT_EQ(run.exitCode, 1) << run.err;
        EXPECT_EQ(ErrorLines(run.err), std::vector<std::string>{"error: " + test.file.string() + test.message});
        EXPECT_EQ(run.out, "");
        // The cases share one directory, so this holds only while none of them, nor the test, has
        // created a store.
        EXPECT_FALSE(fs::exists(data / "preferences.sqlite")) << "the run started";
    }
}

// What a player had saved before the run, to find again after it.
void SavePlayersProgress(const fs::path& file) {
    Platform::Log log;
    log.SetEcho(false);
    Platform::PreferenceStore store(log, file);
    store.SetInt("Coin", 4321);
    store.SetInt("LevelNumber", 17);
    store.SetString("CURRENT_LANGUAGE", "FA");
    // ASSERT_TRUE returns from this function alone, not from the calling test, which goes on and
    // fails later on the missing values.
    ASSERT_TRUE(store.Flush());
}

// Call it after the game has ended. The values must match those of SavePlayersProgress, and the
// fallback -1 differs from them, so a lost key fails instead of passing by chance.
void ExpectPlayersProgress(const fs::path& file) {
    Platform::Log log;
    log.SetEcho(false);
    const Platform::PreferenceStore store(log, file);
    EXPECT_EQ(log.ErrorCount(), 0u);
    EXPECT_TRUE(store.SetAsideFile().empty()) << "the store was taken for damaged";
    EXPECT_EQ(store.GetInt("Coin", -1), 4321);
    EXPECT_EQ(store.GetInt("LevelNumber", -1), 17);
    EXPECT_EQ(store.GetString("CURRENT_LANGUAGE"), "FA");
}

class StopSignalTest : public HeadlessRunTest, public ::testing::WithParamInterface<int> {};

TEST_P(StopSignalTest, EndsAnUnlimitedRunInOrder) {
    SavePlayersProgress(data / "preferences.sqlite");
    // Given neither frames nor seconds, the run goes on until it is stopped.
    BrindleProcess game(Arguments({}));
    // A signal sent earlier could arrive before the game is ready to handle it and simply kill the
    // process.
    ASSERT_TRUE(game.WaitForError("[App] running scene \"Level_1\"")) << "the run did not start";
    game.Signal(GetParam());
    const ProcessResult run = game.Wait();
    // A process killed by the signal would give its negative number here, as SIGKILL does further
    // down.
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // How many frames were played depends on timing, so the line is checked by its fixed parts.
    EXPECT_TRUE(run.out.starts_with("ran ")) << run.out;
    EXPECT_NE(run.out.find(" frames, clock "), std::string::npos) << run.out;
    EXPECT_TRUE(run.out.ends_with(" s, scene \"Level_1\"\n")) << run.out;
    ExpectPlayersProgress(data / "preferences.sqlite");
}

INSTANTIATE_TEST_SUITE_P(Signals, StopSignalTest, ::testing::Values(SIGTERM, SIGINT, SIGHUP),
                         [](const ::testing::TestParamInfo<int>& info) {
                             // sigabbrev_np, a GNU extension, gives the name without its prefix:
                             // "TERM" becomes "SIGTERM".
                             return "SIG" + std::string(sigabbrev_np(info.param));
                         });

// `brindle ... | head -c 0`: the summary finds no reader, and the game still ends in order.
TEST_F(HeadlessRunTest, ReaderThatGoesAwayDoesNotKillTheGame) {
    SavePlayersProgress(data / "preferences.sqlite");
    BrindleProcess game(Arguments({"--frames", "30"}));
    // Writing to a pipe without a reader raises SIGPIPE, which ends a process by default; the game
    // has to survive that and still save.
    game.CloseOutput();
    const ProcessResult run = game.Wait();
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(ErrorLines(run.err), std::vector<std::string>{});
    ExpectPlayersProgress(data / "preferences.sqlite");
}

// Where an end state may go: a pipe is written in place (it stays a pipe),
// so is the run's own standard output (as `--end-state /dev/stdout` names
// it), and a link leads to the file that is replaced, while the link stays.
// (Only the test's own files are targets: a game that replaced them as it
// once did, run as root, would replace a system's /dev/null.)
TEST_F(HeadlessRunTest, EndStateGoesWhereItsPathLeads) {
    std::ofstream(data / "old-end.txt") << "an older end state\n";
    fs::create_symlink(data / "old-end.txt", data / "latest-end.txt");
    ASSERT_EQ(mkfifo((data / "pipe").c_str(), 0600), 0);
    // The reader must be open first, or the game would block when it opens the pipe for writing.
    // O_NONBLOCK lets this open return before there is a writer, and O_CLOEXEC keeps the
    // descriptor out of the game.
    const int reader = open((data / "pipe").c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(reader, 0);
    const std::string summary = "ran 2 frames, clock 0.033 s, scene \"Level_1\"\n";
    const std::string endStarts = "scene \"Level_1\"\nframes 2\n";
    // The game opens this path itself, so "self" is the game and descriptor 1 its own standard
    // output, not the test's.
    for (const fs::path& file : {data / "pipe", fs::path("/proc/self/fd/1"), data / "latest-end.txt"}) {
        const ProcessResult run = RunBrindle(Arguments({"--frames", "2", "--end-state", file.string()}));
        EXPECT_EQ(run.exitCode, 0) << file << "\n" << run.err;
        EXPECT_TRUE(run.out.starts_with(summary)) << file << "\n" << run.out;
        // The end state must follow the summary for /proc/self/fd/1 and be absent for the other
        // two. The min keeps substr from throwing when the output is shorter than the summary.
        EXPECT_EQ(run.out.substr(std::min(summary.size(), run.out.size())).starts_with(endStarts),
                  file == "/proc/self/fd/1")
            << file << "\n"
            << run.out;
    }
    std::string piped(4096, '\0');
    // The text waits in the pipe after the game has gone because the reader stayed open. Nobody
    // reads during the run, so the end state has to fit the pipe's buffer.
    const ssize_t got = read(reader, piped.data(), piped.size());
    close(reader);
    // A failed read gives -1, which max turns into an empty text, so the check fails instead of
    // asking for a huge length.
    EXPECT_TRUE(piped.substr(0, static_cast<std::size_t>(std::max<ssize_t>(got, 0))).starts_with(endStarts)) << piped;
    EXPECT_TRUE(fs::is_fifo(data / "pipe"));
    EXPECT_TRUE(fs::is_symlink(data / "latest-end.txt"));
    EXPECT_TRUE(ReadBytes(data / "old-end.txt").starts_with(endStarts)) << ReadBytes(data / "old-end.txt");
}

// Two games saving into one store would each keep only their own progress:
// the second one does not start, and a game that was killed holds nothing.
TEST_F(HeadlessRunTest, ASecondGameOnAStoreAnotherGameHoldsDoesNotStart) {
    SavePlayersProgress(data / "preferences.sqlite");
    BrindleProcess first(Arguments({}));
    // Waiting makes sure the first game has the store before the second one asks for it.
    ASSERT_TRUE(first.WaitForError("[App] running scene \"Level_1\"")) << "the first game did not start";
    const ProcessResult second = RunBrindle(Arguments({"--frames", "5"}));
    EXPECT_EQ(second.exitCode, 1) << second.err;
    EXPECT_EQ(second.err, "brindle: another game is playing on the preferences " +
                              (data / "preferences.sqlite").string() +
                              ": one game at a time on a store, or give this one its own --data-dir\n");
    EXPECT_EQ(second.out, "");
    first.Signal(SIGTERM);
    EXPECT_EQ(first.Wait().exitCode, 0);
    ExpectPlayersProgress(data / "preferences.sqlite");

    BrindleProcess killed(Arguments({}));
    ASSERT_TRUE(killed.WaitForError("[App] running scene \"Level_1\""));
    // SIGKILL cannot be caught, so the game gets no chance to release the store itself.
    killed.Signal(SIGKILL);
    // Wait reports death by a signal as its negative number. It also makes sure the process is
    // gone before the next game tries the store.
    EXPECT_EQ(killed.Wait().exitCode, -SIGKILL);
    const ProcessResult next = RunBrindle(Arguments({"--frames", "5"}));
    EXPECT_EQ(next.exitCode, 0) << next.err;
    EXPECT_EQ(next.out, "ran 5 frames, clock 0.083 s, scene \"Level_1\"\n");
}

}  // namespace
}  // namespace BrindleTest
