// What game code sees in Input, frame by frame, when a timeline is played.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Backends/Headless/HeadlessBackend.h"
#include "e2e/TempDir.h"
#include "support/EngineFixture.h"

namespace BrindleTest {
namespace {

using Platform::Input;
using Platform::Key;

// Input as one line, so a table can say what each frame should see.
std::string Describe(const Input& input) {
    // A stream's default format keeps up to six significant digits and drops trailing zeros, so
    // the position 540.0f is written as "540". The expected strings in the table rely on that.
    std::ostringstream line;
    line << "touches=[";
    for (int i = 0; i < input.TouchCount(); ++i) {
        const Platform::Touch& touch = input.GetTouch(i);
        // The id comes before the position and the list keeps the index order of Input, so a case
        // can check the order of fingers as well as where they are. Two fingers give "7:1,1
        // 2:2,2", with no space before the first.
        line << (i ? " " : "") << touch.id << ":" << touch.position.x << "," << touch.position.y;
    }
    line << "] mouse=" << (input.MouseButtonHeld() ? "held" : "up") << "@" << input.MousePosition().x << ","
         << input.MousePosition().y;
    // The press edge and the held state are written apart because they can disagree. "down/held"
    // is the frame of the press, "-/held" a later frame with the key still down, and "down/-" a
    // press and release that both fell between two frames.
    line << " space=" << (input.KeyDown(Key::Space) ? "down" : "-") << "/"
         << (input.KeyHeld(Key::Space) ? "held" : "-");
    line << " screen=" << input.ScreenWidth() << "x" << input.ScreenHeight();
    return line.str();
}

// One checkpoint of a case. Frames without an entry still run but are not compared, so a case
// lists just the frames where something changes or must not have changed yet.
struct FrameSeen {
    int frame;  // counting from 1
    std::string input;
};

struct TimelineCase {
    const char* name;
    // Seconds that one frame adds to the clock. With the event times it decides which frame an
    // event lands in: at 0.1, an event at 0.45 misses frame 4 (0.4) and is seen in frame 5 (0.5).
    double frameTime;
    const char* timeline;
    // Must be in rising frame order, because the test plays forward through one backend and cannot
    // go back to an earlier frame.
    std::vector<FrameSeen> frames;
};

// The fixture supplies the engine, and WithParamInterface adds the parameter alone. TestWithParam
// would bring in a second ::testing::Test base beside the one EngineFixture already has.
class HeadlessBackendTest : public EngineFixture, public ::testing::WithParamInterface<TimelineCase> {};

TEST_P(HeadlessBackendTest, InputSeenInEachFrame) {
    const TimelineCase& test = GetParam();
    std::string error;
    auto timeline = Platform::InputTimeline::Parse(test.timeline, "case.json", error);
    // Stops here on a timeline that does not parse, since the next statement dereferences the
    // result. The parser's message then shows which event of the case is wrong.
    ASSERT_TRUE(timeline) << error;
    Platform::HeadlessBackend backend(engine, test.frameTime, std::move(*timeline));
    int frame = 0;
    for (const FrameSeen& expected : test.frames) {
        // Runs up to and including the expected frame. Going from an entry for frame 6 to one for
        // frame 8 runs frames 7 and 8, then compares once. A repeated frame number would run
        // nothing and compare the same state again.
        while (frame < expected.frame) {
            backend.RunFrame();
            ++frame;
        }
        // Read after RunFrame has returned, so the input must still hold what the frame saw, press
        // edges included. If they were cleared at the end of the frame, "space=down" could not be
        // seen from here.
        EXPECT_EQ(Describe(engine.GetInput()), expected.input) << "frame " << frame;
    }
}

// Input with nothing touched or pressed, the mouse at the origin and the screen size used when a
// timeline gives none. A case that moves the mouse cannot end on it, because the position stays
// after the button is released.
const char* const Still = "touches=[] mouse=up@0,0 space=-/- screen=1080x1920";

// The cases separate state that lasts from state shown for one frame. In the tap case, down at
// 0.21 and up at 0.22 both fall between frame 2 (0.2) and frame 3 (0.3). Frame 3 therefore still
// shows finger 4, at the up position 11,21, and frame 4 shows no finger. A finger that lifts and
// returns goes to the end of the list: 7, 2, 5 becomes 2, 5 and then 2, 5, 7.
INSTANTIATE_TEST_SUITE_P(
    Timelines, HeadlessBackendTest,
    ::testing::Values(
        TimelineCase{"NothingHappens", 0.1, R"({})", {{1, Still}, {5, Still}}},
        TimelineCase{"ScreenFromTheStartAndTurned",
                     0.1,
                     R"({"screen": [720, 1280], "events": [{"time": 0.5, "screen": [1280, 720]}]})",
                     {{1, "touches=[] mouse=up@0,0 space=-/- screen=720x1280"},
                      {4, "touches=[] mouse=up@0,0 space=-/- screen=720x1280"},
                      {5, "touches=[] mouse=up@0,0 space=-/- screen=1280x720"}}},
        // Frame n has clock n x 0.1: an event applies in the first frame that reached it.
        TimelineCase{"DragDownMoveUp",
                     0.1,
                     R"({"events": [
                         {"time": 0.45, "touch": {"id": 0, "phase": "down", "x": 540, "y": 300}},
                         {"time": 0.6, "touch": {"id": 0, "phase": "move", "x": 600, "y": 310}},
                         {"time": 0.9, "touch": {"id": 0, "phase": "up"}}]})",
                     {{4, Still},
                      {5, "touches=[0:540,300] mouse=up@0,0 space=-/- screen=1080x1920"},
                      {6, "touches=[0:600,310] mouse=up@0,0 space=-/- screen=1080x1920"},
                      {8, "touches=[0:600,310] mouse=up@0,0 space=-/- screen=1080x1920"},
                      {9, Still}}},
        TimelineCase{"TapBetweenTwoFramesIsSeenOnce",
                     0.1,
                     R"({"events": [
                         {"time": 0.21, "touch": {"id": 4, "phase": "down", "x": 10, "y": 20}},
                         {"time": 0.22, "touch": {"id": 4, "phase": "up", "x": 11, "y": 21}}]})",
                     {{2, Still}, {3, "touches=[4:11,21] mouse=up@0,0 space=-/- screen=1080x1920"}, {4, Still}}},
        TimelineCase{"FingersKeepTheOrderTheyWentDownIn",
                     0.1,
                     R"({"events": [
                         {"time": 0.1, "touch": {"id": 7, "phase": "down", "x": 1, "y": 1}},
                         {"time": 0.1, "touch": {"id": 2, "phase": "down", "x": 2, "y": 2}},
                         {"time": 0.1, "touch": {"id": 5, "phase": "down", "x": 3, "y": 3}},
                         {"time": 0.2, "touch": {"id": 7, "phase": "up"}},
                         {"time": 0.3, "touch": {"id": 7, "phase": "down", "x": 4, "y": 4}}]})",
                     {{1, "touches=[7:1,1 2:2,2 5:3,3] mouse=up@0,0 space=-/- screen=1080x1920"},
                      {2, "touches=[2:2,2 5:3,3] mouse=up@0,0 space=-/- screen=1080x1920"},
                      {3, "touches=[2:2,2 5:3,3 7:4,4] mouse=up@0,0 space=-/- screen=1080x1920"}}},
        TimelineCase{"KeyHeldGivesOneDownEdge",
                     0.1,
                     R"({"events": [
                         {"time": 0.3, "key": {"name": "Space", "down": true}},
                         {"time": 0.6, "key": {"name": "Space", "down": false}}]})",
                     {{2, Still},
                      {3, "touches=[] mouse=up@0,0 space=down/held screen=1080x1920"},
                      {4, "touches=[] mouse=up@0,0 space=-/held screen=1080x1920"},
                      {5, "touches=[] mouse=up@0,0 space=-/held screen=1080x1920"},
                      {6, Still}}},
        TimelineCase{"KeyPressedAndReleasedBetweenFrames",
                     0.1,
                     R"({"events": [
                         {"time": 0.31, "key": {"name": "Space", "down": true}},
                         {"time": 0.32, "key": {"name": "Space", "down": false}}]})",
                     {{3, Still}, {4, "touches=[] mouse=up@0,0 space=down/- screen=1080x1920"}, {5, Still}}},
        TimelineCase{"MouseHoldMoveRelease",
                     0.1,
                     R"({"events": [
                         {"time": 0.1, "mouse": {"x": 50, "y": 60}},
                         {"time": 0.2, "mouse": {"button": true, "x": 100, "y": 200}},
                         {"time": 0.3, "mouse": {"x": 120, "y": 200}},
                         {"time": 0.4, "mouse": {"button": false}}]})",
                     {{1, "touches=[] mouse=up@50,60 space=-/- screen=1080x1920"},
                      {2, "touches=[] mouse=held@100,200 space=-/- screen=1080x1920"},
                      {3, "touches=[] mouse=held@120,200 space=-/- screen=1080x1920"},
                      {4, "touches=[] mouse=up@120,200 space=-/- screen=1080x1920"}}},
        TimelineCase{"ClickBetweenTwoFramesIsSeenOnce",
                     0.1,
                     R"({"events": [
                         {"time": 0.11, "mouse": {"button": true, "x": 5, "y": 6}},
                         {"time": 0.12, "mouse": {"button": false}}]})",
                     {{1, Still},
                      {2, "touches=[] mouse=held@5,6 space=-/- screen=1080x1920"},
                      {3, "touches=[] mouse=up@5,6 space=-/- screen=1080x1920"}}},
        TimelineCase{"TimeZeroIsTheFirstFrame",
                     1.0 / 60.0,
                     R"({"events": [{"time": 0, "touch": {"id": 0, "phase": "down", "x": 1, "y": 2}}]})",
                     {{1, "touches=[0:1,2] mouse=up@0,0 space=-/- screen=1080x1920"}}},
        // What happens while the game is away is seen in the frame it comes back in.
        TimelineCase{"AwayAndBackInOneFrame",
                     0.1,
                     R"({"events": [
                         {"time": 0.2, "key": {"name": "Space", "down": true}},
                         {"time": 0.2, "focus": false},
                         {"time": 0.2, "touch": {"id": 1, "phase": "down", "x": 7, "y": 8}},
                         {"time": 0.2, "focus": true}]})",
                     {{1, Still}, {2, "touches=[1:7,8] mouse=up@0,0 space=down/held screen=1080x1920"}}},
        // 0.01 is not exact in binary: fifty frames of it may come to a hair under 0.5.
        TimelineCase{"InexactFrameTimeIsNotAFrameLate",
                     0.01,
                     R"({"events": [{"time": 0.5, "key": {"name": "Space", "down": true}}]})",
                     {{49, Still}, {50, "touches=[] mouse=up@0,0 space=down/held screen=1080x1920"}}}),
    [](const ::testing::TestParamInfo<TimelineCase>& info) { return std::string(info.param.name); });

using HeadlessClockTest = EngineFixture;

TEST_F(HeadlessClockTest, FramesAdvanceTheClockByTheFixedFrameTime) {
    // A quarter is exact in binary, so four frames add up to 1.0 without rounding. No timeline is
    // passed, so nothing but the frame time drives the clock.
    Platform::HeadlessBackend backend(engine, 0.25f);
    for (int i = 0; i < 4; ++i) backend.RunFrame();
    EXPECT_EQ(backend.FramesRendered(), 4);
    EXPECT_EQ(engine.GetTime().FrameCount(), 4);
    EXPECT_DOUBLE_EQ(engine.GetTime().Clock(), 1.0);
}

// Frame 1 brings the clock to 0.25. The next would reach 0.5, where focus is lost and no later
// event brings it back, so that frame does not run and the clock stays at 0.25.
TEST_F(HeadlessClockTest, ATimelineThatEndsAwayRunsNoMoreFrames) {
    std::string error;
    auto timeline = Platform::InputTimeline::Parse(R"({"events": [{"time": 0.5, "focus": false}]})", "away", error);
    ASSERT_TRUE(timeline) << error;
    Platform::HeadlessBackend backend(engine, 0.25, std::move(*timeline));
    // Calls RunFrame well past the loss of focus, to show that further calls neither render a
    // frame nor move the clock.
    for (int i = 0; i < 6; ++i) backend.RunFrame();
    EXPECT_TRUE(backend.Away());
    EXPECT_EQ(backend.FramesRendered(), 1);
    EXPECT_DOUBLE_EQ(engine.GetTime().Clock(), 0.25);
}

// The orderly quit of a run: what the game changed in memory is on disk
// afterwards, and only an orderly quit puts it there.
TEST(HeadlessShutdownTest, OrderlyQuitSavesWhatTheGameChanged) {
    // Both lambdas use this directory, so the preferences written by one run are still there for
    // the next run and for the reads between them.
    const TempDir data;
    // Each call is a whole run with its own engine on the same preferences file. The engine is
    // gone when the lambda returns, so nothing it held in memory can reach the later check.
    const auto runAndChangeCoins = [&data](int coins, bool orderly) {
        Platform::EngineSettings settings;
        settings.echoLog = false;
        settings.preferencesFile = data / "preferences.sqlite";
        Platform::Engine engine(settings);
        Platform::HeadlessBackend backend(engine);
        backend.RunFrame();
        engine.Preferences().SetInt("Coin", coins);
        engine.Preferences().SetString("CURRENT_LANGUAGE", "FA");
        // A second frame runs after the change, so the disorderly run shows that playing on for a
        // frame does not save the values either.
        backend.RunFrame();
        // Without this call the engine is merely destroyed at the end of the scope. The 999 run
        // expects that destruction by itself writes nothing.
        if (orderly) engine.Shutdown();
    };
    const auto storedCoins = [&data] {
        Platform::Log log;
        log.SetEcho(false);
        // Opens the file afresh to read what is on disk. The fallbacks -1 and "none" differ from
        // every value the runs set, so a missing entry cannot pass for a saved one.
        const Platform::PreferenceStore store(log, data / "preferences.sqlite");
        EXPECT_EQ(log.ErrorCount(), 0u);
        return std::pair(store.GetInt("Coin", -1), store.GetString("CURRENT_LANGUAGE", "none"));
    };
    runAndChangeCoins(250, true);
    EXPECT_EQ(storedCoins(), std::pair(250, std::string("FA")));
    // A run that ends without quitting (a crash) loses what it did not save.
    runAndChangeCoins(999, false);
    // Still 250 and not 999 or -1: the unsaved run must leave the earlier values whole, neither
    // replacing nor erasing them.
    EXPECT_EQ(storedCoins(), std::pair(250, std::string("FA")));
}

}  // namespace
}  // namespace BrindleTest
