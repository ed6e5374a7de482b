// Whole window runs of the built game under a private virtual display: the
// same input gives the same game as a headless run, a person's real mouse
// (xdotool through the X server) recorded with --record replays headless to
// the same end, plays the menu's level grid and leaves a shop by Escape, and
// a window taken away stops the clock and the sound, and a window that was
// huge gives its memory back.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "Platform/Backends/Headless/InputTimeline.h"
#include "Platform/Core/Log.h"
#include "Platform/Render/Gl/PngImage.h"
#include "Platform/Services/PreferenceStore.h"
#include "e2e/BrindleProcess.h"
#include "e2e/ContentPaths.h"
#include "e2e/TempDir.h"
#include "unit/Sdl/DiskAudio.h"
#include "unit/Sdl/XvfbDisplay.h"

namespace BrindleTest {
namespace {

namespace fs = std::filesystem;

// The value after `name ` in an end state.
std::string EndValue(const std::string& endState, const std::string& name) {
    std::istringstream lines(endState);
    for (std::string line; std::getline(lines, line);)
        if (line.starts_with(name + " ")) return line.substr(name.size() + 1);
    return {};
}

// The runner's x across the track (0 is its centre line).
double RunnerX(const std::string& endState) {
    double x = 0.0;
    std::istringstream(EndValue(endState, "runner.position")) >> x;
    return x;
}

void Sleep(double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }

// What a running process holds in memory, in MiB; -1 once it is gone.
long ResidentMiB(pid_t process) {
    std::ifstream status("/proc/" + std::to_string(process) + "/status");
    std::string field;
    long kib = -1;
    while (status >> field)
        if (field == "VmRSS:" && status >> kib) break;
    return kib < 0 ? -1 : kib / 1024;
}

// Polls the process's memory until `reached` holds of it, for at most `seconds`; the last figure read.
template <typename Reached>
long WaitForResident(pid_t process, Reached reached, double seconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    long mib = ResidentMiB(process);
    while (mib >= 0 && !reached(mib) && std::chrono::steady_clock::now() < end) {
        Sleep(0.2);
        mib = ResidentMiB(process);
    }
    return mib;
}

class WindowRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        SKIP_WITHOUT_XVFB(display);
        // Sound is the focus test's business; the others keep out of the machine's devices.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }

    // The real game scene (unless `more` names another), seed 7, its own preferences in `folder`.
    std::vector<std::string> Arguments(const std::string& folder, std::vector<std::string> more) const {
        std::vector<std::string> arguments{"--seed", "7", "--data-dir", (dir / folder).string(), "--scene", "Level_1"};
        arguments.insert(arguments.end(), more.begin(), more.end());
        return arguments;
    }

    // The end state of a headless replay of `timeline`, for `seconds` or, with none, as long as the timeline says.
    std::string ReplayHeadless(const fs::path& timeline, const std::string& seconds,
                               std::vector<std::string> more = {}) {
        const fs::path end = dir / "headless-end.txt";
        std::vector<std::string> arguments =
            Arguments("headless", {"--headless", "--input", timeline.string(), "--end-state", end.string()});
        if (!seconds.empty()) more.insert(more.end(), {"--seconds", seconds});
        arguments.insert(arguments.end(), more.begin(), more.end());
        const ProcessResult run = RunBrindle(arguments);
        EXPECT_EQ(run.exitCode, 0) << run.err;
        return ReadBytes(end);
    }

    // Starts the run and waits for its first frame and its window.
    void StartWindow(BrindleProcess& game) {
        ASSERT_TRUE(game.WaitForError("[Window] first frame presented", std::chrono::seconds(30)))
            << "the window run did not draw";
        window = display.GameWindow();
        ASSERT_FALSE(window.empty()) << "xdotool finds no window named Brindle";
    }

    void Xdotool(const std::string& arguments) { ASSERT_TRUE(display.Xdotool(arguments)) << "xdotool " << arguments; }

    XvfbDisplay display;
    TempDir dir;
    std::string window;
};

// The start tap in the lowest 30 % and a drag to the right, in a 540x960 screen's pixels from the bottom.
constexpr const char* Fingers = R"({"screen": [540, 960], "events": [
  {"time": 0.5, "touch": {"id": 0, "phase": "down", "x": 270, "y": 100}},
  {"time": 0.6, "touch": {"id": 0, "phase": "up"}},
  {"time": 1.0, "touch": {"id": 1, "phase": "down", "x": 270, "y": 150}},
  {"time": 1.4, "touch": {"id": 1, "phase": "move", "x": 340, "y": 150}},
  {"time": 2.5, "touch": {"id": 1, "phase": "up"}}]})";

TEST_F(WindowRunTest, AWindowRunOfATimelineEndsAsTheHeadlessRunDoes) {
    std::ofstream(dir / "fingers.json") << Fingers;
    const fs::path end = dir / "window-end.txt";
    const ProcessResult run = RunBrindle(Arguments(
        "window", {"--input", (dir / "fingers.json").string(), "--seconds", "3", "--end-state", end.string()}));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "ran 180 frames, clock 3.000 s, scene \"Level_1\"\n");
    const std::string windowEnd = ReadBytes(end);
    EXPECT_EQ(windowEnd, ReplayHeadless(dir / "fingers.json", "3"));
    EXPECT_GT(RunnerX(windowEnd), 0.1) << "the drag did not steer: " << windowEnd;
}

TEST_F(WindowRunTest, ARealDragRecordedInTheWindowReplaysHeadlessToTheSameEnd) {
    const fs::path recording = dir / "recorded.json";
    const fs::path end = dir / "window-end.txt";
    BrindleProcess game(
        Arguments("window", {"--record", recording.string(), "--seconds", "4", "--end-state", end.string()}));
    StartWindow(game);
    // xdotool's pixels run from the top: 860 of 960 is in the lowest 30 %.
    Xdotool("mousemove --sync --window " + window + " 270 860");
    Xdotool("click 1");
    Sleep(0.5);
    Xdotool("mousemove --sync --window " + window + " 270 800");
    Xdotool("mousedown 1");
    for (int x = 290; x <= 390; x += 20) {
        Sleep(0.1);
        Xdotool("mousemove --sync --window " + window + " " + std::to_string(x) + " 800");
    }
    Sleep(1.0);
    Xdotool("mouseup 1");
    const ProcessResult run = game.Wait(std::chrono::seconds(30));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.err.find("[App] recorded "), std::string::npos) << run.err;

    const std::string windowEnd = ReadBytes(end);
    EXPECT_GT(RunnerX(windowEnd), 0.1) << "the drag to the right did not steer right: " << windowEnd;
    // The replay is told nothing of how long the run was: the recording ends where it did.
    EXPECT_EQ(windowEnd, ReplayHeadless(recording, "")) << ReadBytes(recording);
}

// The Escape key of the window (Android's back comes as the same key) in a
// shop is its back button: the pre-level screen comes back, and its start
// tap starts the level. Without the key the shop stays up and the same tap
// starts nothing.
TEST_F(WindowRunTest, EscapeInAShopReturnsToThePreLevelScreen) {
    for (const bool escape : {true, false}) {
        const fs::path end = dir / "window-end.txt";
        BrindleProcess game(Arguments(escape ? "escape" : "stay", {"--seconds", "4", "--end-state", end.string()}));
        StartWindow(game);
        // xdotool's pixels run from the top: the outfit card of the pre-level screen.
        Xdotool("mousemove --sync --window " + window + " 270 315");
        Xdotool("click 1");
        Sleep(0.3);
        if (escape) Xdotool("key Escape");
        Sleep(0.3);
        Xdotool("mousemove --sync --window " + window + " 270 860");
        Xdotool("click 1");
        const ProcessResult run = game.Wait(std::chrono::seconds(30));
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(EndValue(ReadBytes(end), "level.state"), escape ? "1" : "0") << ReadBytes(end);
    }
}

// The menu's level grid under a real mouse, every level unlocked: a tap on
// level 1's button starts level 1; after a drag up the grid the same place
// holds a button of a later row, whose tap starts that level. Either way the
// game scene runs afterwards.
TEST_F(WindowRunTest, ADragScrollsTheLevelGridAndATapOnALevelStartsIt) {
    for (const bool drag : {false, true}) {
        const std::string folder = drag ? "dragged" : "tapped";
        fs::create_directories(dir / folder);
        {
            Platform::Log log;
            log.SetEcho(false);
            Platform::PreferenceStore store(log, dir / folder / "preferences.sqlite");
            store.SetInt("UnlockedLevelNumber", 69);
            ASSERT_TRUE(store.Flush());
        }
        const fs::path end = dir / "window-end.txt";
        BrindleProcess game(Arguments(folder, {"--scene", "StartMenu", "--seconds", "8", "--end-state", end.string()}));
        StartWindow(game);
        // xdotool's pixels run from the top, in the 540x960 window: the start menu's play button.
        Xdotool("mousemove --sync --window " + window + " 270 610");
        Xdotool("click 1");
        Sleep(0.5);
        if (drag) {
            // Up the grid by about five rows, held still before the release so that it does not fling on.
            Xdotool("mousemove --sync --window " + window + " 270 800");
            Xdotool("mousedown 1");
            for (int y = 750; y >= 300; y -= 50) {
                Sleep(0.05);
                Xdotool("mousemove --sync --window " + window + " 270 " + std::to_string(y));
            }
            Sleep(0.5);
            Xdotool("mouseup 1");
            Sleep(0.5);
        }
        // Where level 1's button is before any scrolling.
        Xdotool("mousemove --sync --window " + window + " 70 187");
        Xdotool("click 1");
        const ProcessResult run = game.Wait(std::chrono::seconds(60));
        ASSERT_EQ(run.exitCode, 0) << run.err;
        const std::string endState = ReadBytes(end);
        EXPECT_EQ(EndValue(endState, "scene"), "\"Level_1\"") << endState;
        const int stored = std::stoi(EndValue(endState, "progress.LevelNumber"));
        if (drag)
            EXPECT_GE(stored, 15) << "the grid did not scroll by the drag: " << endState;
        else
            EXPECT_EQ(stored, 0) << endState;
    }
}

// Ctrl+C ends a window run in order: the recording is written, whole; a
// recording that cannot be written (its folder gone while the game ran) is
// one message and exit code 1.
TEST_F(WindowRunTest, CtrlCWritesTheRecordingAndAnUnwritableOneIsOneMessage) {
    const fs::path recording = dir / "recorded.json";
    const fs::path nowhere = dir / "going" / "recorded.json";
    fs::create_directories(nowhere.parent_path());
    for (const fs::path& file : {recording, nowhere}) {
        BrindleProcess game(Arguments("window", {"--content", FixtureContent().string(), "--record", file.string()}));
        StartWindow(game);
        if (file == nowhere) fs::remove_all(nowhere.parent_path());
        game.Signal(SIGINT);
        const ProcessResult run = game.Wait(std::chrono::seconds(30));
        if (file == nowhere) {
            EXPECT_EQ(run.exitCode, 1) << run.err;
            EXPECT_NE(run.err.find("brindle: cannot write the recording " + nowhere.string() + ": no such folder " +
                                   nowhere.parent_path().string() + "\n"),
                      std::string::npos)
                << run.err;
            continue;
        }
        EXPECT_EQ(run.exitCode, 0) << run.err;
        std::string error;
        const auto read = Platform::InputTimeline::LoadFile(recording, error);
        ASSERT_TRUE(read) << error;
        ASSERT_TRUE(read->Screen());
        EXPECT_EQ(read->Screen()->width, 540);
        EXPECT_EQ(read->Screen()->height, 960);
        for (const auto& entry : fs::directory_iterator(dir.Path()))
            EXPECT_FALSE(entry.path().filename().string().find(".part-") != std::string::npos) << entry.path();
    }
}

// A scene whose one object plays a tone from the start, over and over.
fs::path ToneContent(const TempDir& dir) {
    const fs::path content = dir / "content";
    fs::create_directories(content / "scenes");
    fs::create_directories(content / "sounds");
    WriteTone(content / "sounds" / "tone.wav", 0.5);
    std::ofstream(content / "sounds" / "Tone.json")
        << R"({"asset": "AudioClip", "fields": {"name": "Tone", "file": "sounds/tone.wav"}})";
    std::ofstream(content / "scenes" / "Level_1.json") << R"({"objects": [{"name": "Music", "components": [
        {"type": "AudioSource", "fields": {"clip": {"asset": "sounds/Tone"}, "loop": true, "playOnAwake": true}}]}]})";
    return content;
}

TEST_F(WindowRunTest, AnUnmappedWindowHoldsTheClockAndTheSoundAndTheRecordingReplays) {
    UseDiskAudio(dir / "device.raw");
    const fs::path recording = dir / "recorded.json";
    const fs::path end = dir / "window-end.txt";
    const std::string content = ToneContent(dir).string();
    BrindleProcess game(Arguments("window", {"--content", content, "--record", recording.string(), "--seconds", "2",
                                             "--end-state", end.string()}));
    StartWindow(game);
    Sleep(0.5);
    const std::size_t beforeAway = PlayedSamples(dir / "device.raw").size();
    Xdotool("windowunmap --sync " + window);
    ASSERT_TRUE(game.WaitForError("[Window] away at clock ", std::chrono::seconds(10)));
    Sleep(0.3);  // what was mixed before the pause drains
    const std::size_t awayFrom = PlayedSamples(dir / "device.raw").size();
    Sleep(2.0);
    const std::size_t awayTo = PlayedSamples(dir / "device.raw").size();
    Xdotool("windowmap --sync " + window);
    ASSERT_TRUE(game.WaitForError("[Window] back at clock ", std::chrono::seconds(10)));
    const ProcessResult run = game.Wait(std::chrono::seconds(30));
    ASSERT_EQ(run.exitCode, 0) << run.err;

    const auto clockAfter = [&](const std::string& words) {
        const std::size_t at = run.err.find(words);
        return at == std::string::npos ? std::string("?") : run.err.substr(at + words.size(), 5);
    };
    EXPECT_EQ(clockAfter("[Window] away at clock "), clockAfter("[Window] back at clock ")) << run.err;
    const std::vector<std::int16_t> played = PlayedSamples(dir / "device.raw");
    EXPECT_GT(awayTo, awayFrom) << "the device stopped instead of the voices holding";
    EXPECT_GT(Loudest(std::vector<std::int16_t>(played.begin(), played.begin() + beforeAway), 0), 1000)
        << "no music before the window went away";
    EXPECT_EQ(Loudest(std::vector<std::int16_t>(played.begin() + awayFrom, played.begin() + awayTo), 0), 0)
        << "the sound played on while the game was away";
    const std::string recorded = ReadBytes(recording);
    EXPECT_NE(recorded.find("\"focus\": false"), std::string::npos) << recorded;
    EXPECT_EQ(ReadBytes(end), ReplayHeadless(recording, "", {"--content", content}));
}

// A timeline laid out at another screen than the window's, and turned half
// way: the window follows it, so the drag steers as much as it does headless.
TEST_F(WindowRunTest, AWindowReplayFollowsTheTimelinesScreenSizes) {
    std::ofstream(dir / "turned.json") << R"({"screen": [720, 1280], "events": [
      {"time": 0.5, "touch": {"id": 0, "phase": "down", "x": 360, "y": 120}},
      {"time": 0.6, "touch": {"id": 0, "phase": "up"}},
      {"time": 1.0, "touch": {"id": 1, "phase": "down", "x": 360, "y": 200}},
      {"time": 1.4, "touch": {"id": 1, "phase": "move", "x": 470, "y": 200}},
      {"time": 1.8, "screen": [600, 900]},
      {"time": 2.2, "touch": {"id": 1, "phase": "move", "x": 200, "y": 200}},
      {"time": 2.5, "touch": {"id": 1, "phase": "up"}}],
     "end": 3})";
    const fs::path end = dir / "window-end.txt";
    const ProcessResult run =
        RunBrindle(Arguments("window", {"--input", (dir / "turned.json").string(), "--end-state", end.string()}));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "ran 180 frames, clock 3.000 s, scene \"Level_1\"\n");
    EXPECT_EQ(ReadBytes(end), ReplayHeadless(dir / "turned.json", ""));

    // A window cannot be of every size a timeline may give: that is said before the run.
    std::ofstream(dir / "huge.json") << R"({"screen": [540, 960], "events": [{"time": 1, "screen": [20000, 960]}]})";
    const ProcessResult huge = RunBrindle(Arguments("window", {"--input", (dir / "huge.json").string()}));
    EXPECT_EQ(huge.exitCode, 1);
    EXPECT_EQ(huge.err, "error: " + (dir / "huge.json").string() +
                            ": events[0]: screen: 20000x960 is larger than a window can be (16384 pixels a side): "
                            "replay it with --headless\n");
    const ProcessResult other =
        RunBrindle(Arguments("window", {"--input", (dir / "turned.json").string(), "--window", "540x960"}));
    EXPECT_EQ(other.exitCode, 1);
    EXPECT_EQ(other.err, "error: " + (dir / "turned.json").string() +
                             ": screen: 720x1280 is not the window's 540x960: a window replays a timeline at its own "
                             "screen size (give --window 720x1280, or none)\n");
}

// The disk fills up while the picture is written: files of the game started
// here cannot grow past `bytes` (writes past it fail, as on a full disk).
class DiskFullAt {
public:
    explicit DiskFullAt(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &m_Limit);
        rlimit full = m_Limit;
        full.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &full);
        m_Handler = signal(SIGXFSZ, SIG_IGN);
    }
    ~DiskFullAt() {
        setrlimit(RLIMIT_FSIZE, &m_Limit);
        signal(SIGXFSZ, m_Handler);
    }
    DiskFullAt(const DiskFullAt&) = delete;
    DiskFullAt& operator=(const DiskFullAt&) = delete;

private:
    rlimit m_Limit{};
    sighandler_t m_Handler = SIG_DFL;
};

// A screenshot is written whole or not at all: through a link it replaces
// the file the link leads to, and a write that fails keeps the old picture.
TEST_F(WindowRunTest, AScreenshotReplacesThePictureWholeOrNotAtAll) {
    const std::string content = FixtureContent().string();
    std::ofstream(dir / "old.png") << "the old picture";
    fs::create_symlink(dir / "old.png", dir / "latest.png");
    const ProcessResult run = RunBrindle(
        Arguments("window", {"--content", content, "--screenshot", (dir / "latest.png").string(), "--at", "0.1"}));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(fs::is_symlink(dir / "latest.png"));
    std::string error;
    const std::optional<Platform::RgbaImage> picture = Platform::ReadPng(dir / "old.png", error);
    ASSERT_TRUE(picture) << error;
    EXPECT_EQ(picture->width, 540);

    const std::string old = ReadBytes(dir / "old.png");
    std::optional<ProcessResult> full;
    {
        // The store and its journal stay well below this; the picture does not.
        const std::size_t room = old.size() / 2;
        const DiskFullAt disk(room);
        BrindleProcess game(
            Arguments("window", {"--content", content, "--screenshot", (dir / "old.png").string(), "--at", "0.1"}));
        full = game.Wait(std::chrono::seconds(60));
    }
    EXPECT_EQ(full->exitCode, 1) << full->err;
    EXPECT_NE(full->err.find("brindle: cannot write the screenshot " + (dir / "old.png").string() + ": "),
              std::string::npos)
        << full->err;
    EXPECT_TRUE(ReadBytes(dir / "old.png") == old) << "the old picture is lost";
}

// The driver draws a 16384x16384 window in 2 GB of buffers (in main memory,
// under a software renderer); once the window is small again the game must
// not keep them. Under the sanitizers the game's own memory is larger, but
// still far under the buffers.
TEST_F(WindowRunTest, AWindowThatWasHugeGivesItsMemoryBackOnceItIsSmallAgain) {
    constexpr long HugeMiB = 1500;
    constexpr long MostMiBOnceSmall = 600;
    BrindleProcess game(Arguments("huge", {"--seconds", "1000"}));
    StartWindow(game);
    const pid_t process = game.Pid();
    Xdotool("windowsize --sync " + window + " 16384 16384");
    const long huge = WaitForResident(
        process, [](long mib) { return mib > HugeMiB; }, 90.0);
    ASSERT_GT(huge, HugeMiB) << "the game did not draw the huge window";
    Xdotool("windowsize --sync " + window + " 540 960");
    const long small = WaitForResident(
        process, [](long mib) { return mib < MostMiBOnceSmall; }, 30.0);
    RecordProperty("ResidentMiBHuge", std::to_string(huge));
    RecordProperty("ResidentMiBOnceSmall", std::to_string(small));
    EXPECT_LT(small, MostMiBOnceSmall) << "huge, the game held " << huge << " MiB";
    EXPECT_GE(small, 0) << "the game ended";
    game.Signal(SIGTERM);
    const ProcessResult run = game.Wait();
    EXPECT_EQ(run.exitCode, 0) << run.err;
}

}  // namespace
}  // namespace BrindleTest
