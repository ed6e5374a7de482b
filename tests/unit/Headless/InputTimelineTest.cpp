// Bad timeline files: each is one error naming the file and the event.

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "Platform/Backends/Headless/InputTimeline.h"

namespace BrindleTest {
namespace {

// One refused text and its error. The fields are plain pointers that own nothing, so a text built
// at run time has to be kept in a string that outlives the tests.
struct BadTimeline {
    // Becomes the last part of the test's name, so it must be unique in the table and made of
    // letters and digits.
    const char* name;
    const char* text;
    const char* message;  // the whole error, after "bad.json: "
};

class BadTimelineTest : public ::testing::TestWithParam<BadTimeline> {};

TEST_P(BadTimelineTest, IsRefusedWithOneClearMessage) {
    std::string error;
    EXPECT_FALSE(Platform::InputTimeline::Parse(GetParam().text, "bad.json", error));
    // Compares the whole message rather than searching in it, so a second error appended to the
    // first, or a changed wording or event index, fails the case.
    EXPECT_EQ(error, std::string("bad.json: ") + GetParam().message);
}

// Puts fingers 0 to 10 down at time 0 and lifts none. The first ten are accepted, and the
// eleventh, at index 10, goes over the limit, which is why the expected error names events[10].
std::string ElevenFingers() {
    std::string text = R"({"events": [)";
    // The comma goes before every event except the first. A trailing one would make the text
    // invalid JSON and hide the error under test.
    for (int id = 0; id < 11; ++id)
        text += (id ? "," : "") + std::string(R"({"time": 0, "touch": {"id": )") + std::to_string(id) +
                R"(, "phase": "down", "x": 1, "y": 1}})";
    return text + "]}";
}
// Kept at namespace scope because the table stores its c_str(). The pointer of a temporary string
// would dangle by the time the test runs.
const std::string ElevenFingersText = ElevenFingers();

// The twenty opening brackets are not matched by closing ones, so the depth must be refused while
// reading, before the broken end is reached. The object, the events array, the event and the key's
// own array are levels 1 to 4. Thirteen more arrays make level 17, the first past 16, hence
// thirteen [0] in the message.
const std::string NestedTooDeepText = R"({"events": [{"time": 0, "key": )" + std::string(20, '[') + "]}]}";

// Events count from 0 in the messages, lines and columns from 1. The text of NotJson has 12
// characters, so its error is at column 13, just past the end. Several numbers sit where a
// careless conversion would slip through: 4294967296 is 2^32 and would become finger 0 if cut to
// 32 bits, while -65537 is one pixel past the limit.
INSTANTIATE_TEST_SUITE_P(
    Timelines, BadTimelineTest,
    ::testing::Values(
        BadTimeline{"NotJson", R"({"events": [)", "not valid JSON at line 1, column 13"},
        BadTimeline{"NotJsonOnLine3", "{\n  \"events\": [\n    {\"time\": 1,}\n  ]}",
                    "not valid JSON at line 3, column 16"},
        BadTimeline{"NotAnObject", "[]", "the timeline is not a JSON object"},
        BadTimeline{"MisspeltTopField", R"({"evnts": []})", R"(unknown field "evnts")"},
        BadTimeline{"EventsNotAnArray", R"({"events": {}})", "events: is not an array"},
        BadTimeline{"BadScreen", R"({"screen": [0, 1920]})",
                    "screen: the screen is [width, height] in whole pixels from 1 to 65536"},
        BadTimeline{"ScreenTooLarge", R"({"events": [{"time": 0, "screen": [1080, 100000]}]})",
                    "events[0]: screen: the screen is [width, height] in whole pixels from 1 to 65536"},
        BadTimeline{"ScreenSideBeyondAnyInteger", R"({"screen": [18446744073709551615, 1920]})",
                    "screen: the screen is [width, height] in whole pixels from 1 to 65536"},
        // Numbers no double holds are refused by the parser itself, before any event is read.
        BadTimeline{"TimeTooLargeForANumber",
                    R"({"events": [{"time": 0, "key": {"name": "Space", "down": true}},
                                   {"time": 1e999, "key": {"name": "Space", "down": false}}]})",
                    "events[1]: time: the number 1e999 is too large"},
        BadTimeline{"CoordinateTooLargeForANumber",
                    R"({"events": [{"time": 0, "touch": {"id": 0, "phase": "down", "x": 1e999, "y": 1}}]})",
                    "events[0]: touch: x: the number 1e999 is too large"},
        BadTimeline{"ScreenTooLargeForANumber", R"({"screen": [1080, -1e999]})",
                    "screen[1]: the number -1e999 is too large"},
        BadTimeline{"NestedTooDeep", NestedTooDeepText.c_str(),
                    "events[0]: key[0][0][0][0][0][0][0][0][0][0][0][0][0]: nested deeper than 16 levels"},
        BadTimeline{"CoordinateFarOffTheScreen",
                    R"({"events": [{"time": 0, "touch": {"id": 0, "phase": "down", "x": 3e38, "y": 1}}]})",
                    R"(events[0]: touch: "x" 3e+38 is far off the screen: positions are pixels from -65536 to 65536)"},
        BadTimeline{"MouseFarBelowTheScreen", R"({"events": [{"time": 0, "mouse": {"x": 5, "y": -65537}}]})",
                    R"(events[0]: mouse: "y" -65537 is far off the screen: positions are pixels from -65536 to 65536)"},
        BadTimeline{
            "UnknownKeyName", R"({"events": [{"time": 0.1, "key": {"name": "Space", "down": true}},
                                                     {"time": 0.2, "key": {"name": "Spce", "down": true}}]})",
            R"(events[1]: key: unknown key name "Spce" (Space, UpArrow, DownArrow, LeftArrow, RightArrow, Escape, Return))"},
        BadTimeline{"KeyWithoutDown", R"({"events": [{"time": 0, "key": {"name": "Space"}}]})",
                    R"(events[0]: key: "down" is true (pressed) or false (released))"},
        BadTimeline{"NegativeTime", R"({"events": [{"time": -0.5, "key": {"name": "Space", "down": true}}]})",
                    "events[0]: time -0.5 is negative"},
        BadTimeline{"MissingTime", R"({"events": [{"key": {"name": "Space", "down": true}}]})",
                    R"(events[0]: "time" is a number of seconds)"},
        BadTimeline{"OutOfOrder", R"({"events": [{"time": 0.3, "mouse": {"button": true}},
                                                 {"time": 0.2, "mouse": {"button": false}}]})",
                    "events[1]: time 0.2 comes before the previous event's"},
        BadTimeline{"TwoKindsInOneEvent",
                    R"({"events": [{"time": 0, "mouse": {"button": true}, "key": {"name": "Space", "down": true}}]})",
                    R"(events[0]: an event has exactly one of "touch", "mouse", "key", "screen", "focus")"},
        BadTimeline{"FocusNotABoolean", R"({"events": [{"time": 0, "focus": "away"}]})",
                    R"(events[0]: focus: is true (the game is back) or false (the game goes away))"},
        // No frame runs while the game is away: its clock cannot move on until it is back.
        BadTimeline{
            "ClockMovesWhileAway", R"({"events": [{"time": 1, "focus": false},
                                                          {"time": 1, "key": {"name": "Space", "down": true}},
                                                          {"time": 3, "focus": true}]})",
            R"(events[2]: time 3 comes while the game is away, and the clock stands still then: give it the time of the "focus": false before it)"},
        BadTimeline{"MisspeltEventField", R"({"events": [{"time": 0, "tuch": {}}]})",
                    R"(events[0]: unknown field "tuch")"},
        BadTimeline{"FingerIdPastAnInt",
                    R"({"events": [{"time": 0, "touch": {"id": 4294967296, "phase": "down", "x": 1, "y": 1}}]})",
                    R"(events[0]: touch: "id" is the finger's whole number, from 0 to 2147483647)"},
        BadTimeline{
            "FingerIdLargestUnsigned",
            R"({"events": [{"time": 0, "touch": {"id": 18446744073709551615, "phase": "down", "x": 1, "y": 1}}]})",
            R"(events[0]: touch: "id" is the finger's whole number, from 0 to 2147483647)"},
        BadTimeline{"FingerIdNegative",
                    R"({"events": [{"time": 0, "touch": {"id": -1, "phase": "down", "x": 1, "y": 1}}]})",
                    R"(events[0]: touch: "id" is the finger's whole number, from 0 to 2147483647)"},
        BadTimeline{"FingerIdNotWhole",
                    R"({"events": [{"time": 0, "touch": {"id": 1.5, "phase": "down", "x": 1, "y": 1}}]})",
                    R"(events[0]: touch: "id" is the finger's whole number, from 0 to 2147483647)"},
        BadTimeline{"MoveBeforeDown",
                    R"({"events": [{"time": 0, "touch": {"id": 3, "phase": "move", "x": 1, "y": 1}}]})",
                    "events[0]: touch: finger 3 is not down"},
        BadTimeline{"LiftedTwice", R"({"events": [{"time": 0, "touch": {"id": 0, "phase": "down", "x": 1, "y": 1}},
                                                  {"time": 1, "touch": {"id": 0, "phase": "up"}},
                                                  {"time": 2, "touch": {"id": 0, "phase": "up"}}]})",
                    "events[2]: touch: finger 0 is not down"},
        BadTimeline{"DownTwice", R"({"events": [{"time": 0, "touch": {"id": 0, "phase": "down", "x": 1, "y": 1}},
                                                {"time": 0, "touch": {"id": 0, "phase": "down", "x": 1, "y": 1}}]})",
                    "events[1]: touch: finger 0 is already down"},
        BadTimeline{"ElevenFingers", ElevenFingersText.c_str(), "events[10]: touch: more than 10 fingers down at once"},
        BadTimeline{"UnknownPhase",
                    R"({"events": [{"time": 0, "touch": {"id": 0, "phase": "press", "x": 1, "y": 1}}]})",
                    R"(events[0]: touch: "phase" is "down", "move" or "up")"},
        BadTimeline{"DownWithoutPosition", R"({"events": [{"time": 0, "touch": {"id": 0, "phase": "down"}}]})",
                    R"(events[0]: touch: a finger going down or moving needs "x" and "y")"},
        BadTimeline{"HalfAPosition", R"({"events": [{"time": 0, "mouse": {"x": 5}}]})",
                    R"(events[0]: mouse: "x" and "y" are pixel numbers and come together)"},
        BadTimeline{"EmptyMouse", R"({"events": [{"time": 0, "mouse": {}}]})",
                    R"(events[0]: mouse: a mouse event needs "button" or "x" and "y")"},
        BadTimeline{"EndNotANumber", R"({"end": "soon"})", "end: is the clock of the last frame, a number of seconds"},
        BadTimeline{"EndNegative", R"({"end": -1})", "end: -1 is negative"},
        // The end is the last frame: nothing happens after it.
        BadTimeline{"EventAfterTheEnd", R"({"end": 2, "events": [{"time": 1, "key": {"name": "Space", "down": true}},
                                                       {"time": 2.5, "key": {"name": "Space", "down": false}}]})",
                    "events[1]: time 2.5 comes after the timeline's end 2"}),
    [](const ::testing::TestParamInfo<BadTimeline>& info) { return std::string(info.param.name); });

TEST(InputTimelineFileTest, MissingOrBadFileIsNamedByItsPath) {
    // The process id in the name keeps test processes running at the same time out of each other's
    // directory.
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("brindle-timeline-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::filesystem::path missing = dir / "missing.json";
    const std::filesystem::path bad = dir / "bad.json";
    // The temporary stream is closed at the end of this statement, so the text is in the file
    // before LoadFile opens it.
    std::ofstream(bad) << R"({"events": [{"time": -1, "key": {"name": "Space", "down": true}}]})";

    std::string error;
    // The missing file comes first and the same error string is used again below. The second
    // comparison therefore also checks that a new failure replaces the old message instead of
    // adding to it.
    EXPECT_FALSE(Platform::InputTimeline::LoadFile(missing, error));
    EXPECT_EQ(error, missing.string() + ": cannot read the input timeline: no such file");
    EXPECT_FALSE(Platform::InputTimeline::LoadFile(bad, error));
    // The prefix is the full path, where Parse uses the name it is given. After it, the message
    // has the same form as for text parsed from memory.
    EXPECT_EQ(error, bad.string() + ": events[0]: time -1 is negative");
    std::filesystem::remove_all(dir);
}

TEST(InputTimelineFileTest, GoodTimelineKeepsEveryEventInOrder) {
    std::string error;
    // The first two events share the time 0.5, which is allowed because times may repeat but not
    // go back. Their order in the file then decides their order in the result.
    const auto timeline = Platform::InputTimeline::Parse(
        R"({"screen": [720, 1280], "events": [
              {"time": 0.5, "touch": {"id": 2, "phase": "down", "x": 540, "y": 300}},
              {"time": 0.5, "key": {"name": "Return", "down": true}},
              {"time": 1, "mouse": {"button": true}},
              {"time": 2, "screen": [1280, 720]}]})",
        "good.json", error);
    ASSERT_TRUE(timeline) << error;
    ASSERT_TRUE(timeline->Screen());
    EXPECT_EQ(timeline->Screen()->width, 720);
    // A fatal check, because the lines below index up to event 3 and would read past the end of a
    // shorter list.
    ASSERT_EQ(timeline->Events().size(), 4u);
    // std::get throws if the event holds another kind, so this line also checks that the first
    // event was read as a touch.
    const auto& touch = std::get<Platform::TouchEvent>(timeline->Events()[0].action);
    EXPECT_EQ(touch.id, 2);
    EXPECT_EQ(touch.position, Platform::Vec2(540.0f, 300.0f));
    EXPECT_EQ(std::get<Platform::KeyEvent>(timeline->Events()[1].action).key, Platform::Key::Return);
    EXPECT_DOUBLE_EQ(timeline->Events()[3].time, 2.0);
}

// Hours of play make a recording of many megabytes: whatever --record
// writes, --input reads back, and one too long for a file is cut where it
// still replays.
TEST(InputTimelineFileTest, ALongRecordingReadsBackAndOneTooLongIsCutWhereItStillReplays) {
    Platform::InputTimeline long_;
    long_.SetScreen({540, 960});
    const double frame = 1.0 / 60.0;
    // Over 16 MiB: about an hour of a finger on the screen.
    const int frames = 170000;
    // The finger has to go down before it can move, or reading back would refuse the first move.
    // The id is the largest one accepted, and its ten digits also make every event's text longer.
    long_.Append({0.0, Platform::TouchEvent{2147483647, Platform::TouchPhase::Down, Platform::Vec2(0.0f, 0.0f)}});
    // The values are chosen to need many digits: 1/60 and 1/3 have no exact binary or short
    // decimal form. The remainder keeps x between 0 and about -499.9, well inside the accepted
    // -65536 to 65536.
    for (int i = 1; i <= frames; ++i)
        long_.Append(
            {i * frame, Platform::TouchEvent{2147483647, Platform::TouchPhase::Move,
                                             Platform::Vec2(-0.1f * static_cast<float>(i % 5000), 1.0f / 3.0f)}});
    // The same product as the time of the last move, so the two are equal. An end even slightly
    // earlier would make that last event come after it, and the timeline would be refused.
    long_.SetEnd(frames * frame);
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("brindle-long-" + std::to_string(::getpid()) + ".json");
    // Binary mode keeps line ends as they are, and the stream closes with the statement, so the
    // size read next is that of the complete text.
    std::ofstream(file, std::ios::binary) << long_.ToJson();
    // Makes sure the recording really passes 16 MiB, or 16777216 bytes. With 170000 moves that
    // takes about 99 bytes an event, so a more compact format would need more frames here.
    ASSERT_GT(std::filesystem::file_size(file), 16u * 1024u * 1024u);
    std::string error;
    const auto read = Platform::InputTimeline::LoadFile(file, error);
    // Removed before the result is checked, because a failing ASSERT_TRUE returns at once and
    // would leave the large file behind.
    std::filesystem::remove(file);
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(read->Events().size(), long_.Events().size());
    EXPECT_EQ(read->End(), long_.End());

    // The limit is in bytes of text. The result carries the text and the number of events that
    // went into it, which the checks below compare with what reads back.
    const Platform::InputTimeline::Written cut = long_.WriteJson(4096);
    EXPECT_LE(cut.text.size(), 4096u);
    // Parsing the shortened text shows that the cut fell between events and the JSON was closed
    // after it. Text chopped at byte 4096 would end inside an event.
    const auto replay = Platform::InputTimeline::Parse(cut.text, "cut.json", error);
    ASSERT_TRUE(replay) << error << "\n" << cut.text;
    // Guards against a cut that fits by dropping nearly everything. It also keeps the index
    // cut.events - 1 below from wrapping around at zero, and so must stay a fatal check.
    ASSERT_GT(cut.events, 10u);
    EXPECT_EQ(replay->Events().size(), cut.events);
    // The end moves back to the time of the last event kept. Keeping the recording's own end would
    // make the replay wait for nearly an hour after its input has run out.
    EXPECT_EQ(replay->End(), long_.Events()[cut.events - 1].time);
}

// A recording is written as a file and played back: every event must read
// back to the same bits, or a replay drifts from what the player did.
TEST(InputTimelineFileTest, WrittenTimelineReadsBackExactly) {
    Platform::InputTimeline written;
    written.SetScreen({540, 960});
    const double frame = 1.0 / 60.0;
    // Neither 0.1f nor 959/7 is exact in binary, so a writer that rounds to a few decimals would
    // change them. The time 7/60 tests the same for a double.
    written.Append(
        {7 * frame, Platform::TouchEvent{3, Platform::TouchPhase::Down, Platform::Vec2(0.1f, 959.0f / 7.0f)}});
    // Has the same time as the event before it, a negative x and a y so small that fixed decimals
    // could turn it into zero.
    written.Append({7 * frame, Platform::TouchEvent{3, Platform::TouchPhase::Move, Platform::Vec2(-2.5f, 1e-7f)}});
    // A finger may lift without a position. It must come back as absent, not as 0,0.
    written.Append({8 * frame, Platform::TouchEvent{3, Platform::TouchPhase::Up, std::nullopt}});
    written.Append({8 * frame, Platform::MouseEvent{true, Platform::Vec2(269.333f, 100.0f)}});
    // No button means that the mouse moved without a change of the button. That differs from
    // false, which is a release.
    written.Append({9 * frame, Platform::MouseEvent{std::nullopt, Platform::Vec2(300.0f, 101.0f)}});
    written.Append({9 * frame, Platform::KeyEvent{Platform::Key::Escape, true}});
    // In doubles 0.1 + 0.2 is 0.30000000000000004, not 0.3, so a writer that stops at fifteen
    // digits loses the last bit. It is also later than 9/60, as the order of events requires.
    written.Append({0.1 + 0.2, Platform::ScreenEvent{600, 800}});
    written.Append({0.1 + 0.2, Platform::FocusEvent{false}});
    // A key released while the game is away. All events from the loss of focus to its return carry
    // one time, because the clock stands still between them and a later time would be refused.
    written.Append({0.1 + 0.2, Platform::KeyEvent{Platform::Key::Escape, false}});
    written.Append({0.1 + 0.2, Platform::FocusEvent{true}});

    std::string error;
    const auto read = Platform::InputTimeline::Parse(written.ToJson(), "recorded.json", error);
    ASSERT_TRUE(read) << error << "\n" << written.ToJson();
    ASSERT_TRUE(read->Screen());
    EXPECT_EQ(read->Screen()->width, 540);
    EXPECT_EQ(read->Screen()->height, 960);
    // Fatal, because the loop takes its length from the written list and indexes the read one with
    // it.
    ASSERT_EQ(read->Events().size(), written.Events().size());
    for (std::size_t i = 0; i < written.Events().size(); ++i) {
        const Platform::TimelineEvent& a = written.Events()[i];
        const Platform::TimelineEvent& b = read->Events()[i];
        // Exact equality on purpose: EXPECT_DOUBLE_EQ would accept times a few bits apart.
        EXPECT_EQ(a.time, b.time) << "event " << i;
        // Once both events are known to hold the same kind, the std::get calls on b below cannot
        // throw. A mismatch ends the test here with the event's number.
        ASSERT_EQ(a.action.index(), b.action.index()) << "event " << i;
        if (const auto* touch = std::get_if<Platform::TouchEvent>(&a.action)) {
            const auto& back = std::get<Platform::TouchEvent>(b.action);
            EXPECT_EQ(touch->id, back.id);
            EXPECT_EQ(touch->phase, back.phase);
            // Both sides are optional, so this also compares whether a position is there at all,
            // as for the finger that lifts without one.
            EXPECT_EQ(touch->position, back.position) << "event " << i;
        } else if (const auto* mouse = std::get_if<Platform::MouseEvent>(&a.action)) {
            const auto& back = std::get<Platform::MouseEvent>(b.action);
            // Compares three possible states: pressed, released and not mentioned.
            EXPECT_EQ(mouse->button, back.button);
            EXPECT_EQ(mouse->position, back.position) << "event " << i;
        } else if (const auto* key = std::get_if<Platform::KeyEvent>(&a.action)) {
            EXPECT_EQ(key->key, std::get<Platform::KeyEvent>(b.action).key);
            EXPECT_EQ(key->down, std::get<Platform::KeyEvent>(b.action).down);
        } else if (const auto* screen = std::get_if<Platform::ScreenEvent>(&a.action)) {
            EXPECT_EQ(screen->width, std::get<Platform::ScreenEvent>(b.action).width);
            EXPECT_EQ(screen->height, std::get<Platform::ScreenEvent>(b.action).height);
        } else {
            // Takes whatever the branches above did not match to be a focus event. A new kind of
            // event needs its own branch before this one, or std::get throws here.
            EXPECT_EQ(std::get<Platform::FocusEvent>(a.action).focused,
                      std::get<Platform::FocusEvent>(b.action).focused);
        }
    }
}

}  // namespace
}  // namespace BrindleTest
