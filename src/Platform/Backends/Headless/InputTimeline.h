#pragma once
// A scripted player for headless runs: what the fingers, the mouse and the
// keys do, and when. Read from a JSON file given with `brindle --input FILE`:
//
//   {"screen": [1080, 1920],
//    "events": [
//      {"time": 0.50, "touch": {"id": 0, "phase": "down", "x": 540, "y": 300}},
//      {"time": 0.60, "touch": {"id": 0, "phase": "move", "x": 600, "y": 300}},
//      {"time": 0.90, "touch": {"id": 0, "phase": "up"}},
//      {"time": 1.00, "mouse": {"button": true, "x": 100, "y": 200}},
//      {"time": 1.10, "mouse": {"x": 120, "y": 200}},
//      {"time": 1.20, "key": {"name": "Space", "down": true}},
//      {"time": 1.25, "key": {"name": "Space", "down": false}},
//      {"time": 2.00, "screen": [1920, 1080]},
//      {"time": 3.00, "focus": false},
//      {"time": 3.00, "focus": true}],
//    "end": 4.00}
//
// "end" (optional) is the clock of the timeline's last frame: a run of it
// ends there (unless told how long to run), as the recorded run did; no
// event comes after it. A recording always has one.
//
// "screen" (optional, default 1080 x 1920) is the screen size in whole pixels,
// each side from 1 to 65536, from the first frame on; a "screen" event
// changes it later (the phone turned). Positions are pixels with the origin
// at the lower left of the screen, each coordinate from -65536 to 65536 (no
// screen is larger; a finger may slide a little off the edge).
//
// Each event has a "time" in seconds of clock (not negative) and exactly one
// of "touch", "mouse", "key", "screen" or "focus". Events are listed in time
// order.
//   touch: "id" (a whole number from 0 to 2147483647), "phase" ("down", "move" or "up"), "x" and "y"
//          (required for down and move, optional for up). A finger goes down
//          before it moves or lifts, at most 10 fingers at once.
//   mouse: "button" (the primary button held or not) and/or "x" and "y".
//   key:   "name" (Space, UpArrow, DownArrow, LeftArrow, RightArrow, Escape,
//          Return) and "down" (true when pressed, false when released).
//   focus:  false when the game goes away (its window hidden, minimised or
//          unfocused), true when it is back. While it is away no frame runs,
//          so the clock stands still: every event from a "focus": false up
//          to the "focus": true after it has the same time, and they all
//          apply in the frame that runs when the game is back. A timeline
//          that ends away ends the run there.
//
// When events apply: the clock of a frame is the engine clock during that
// frame, frames so far times the frame time (exactly, with no drift over
// long runs), so frame 1 of a run at 1/60 s has clock 1/60. An event applies
// in the first frame whose clock has reached its time (within the last few
// digits of a double, so that frame times that are not exact binary
// fractions, like 0.01, do not make an event a frame late). An event at
// time 0 applies in frame 1. Events of one frame apply in file order.
// A press shorter than a frame is never lost: a key pressed and released
// between two frames gives one frame with its key-down edge; a finger or the
// mouse button that goes down and up between two frames is seen down for
// that one frame.
//
// A bad file (missing, a folder or device, larger than MaxFileBytes, not JSON, an unknown field or key
// name, a number out of its range or too large for any number, a negative or
// out-of-order time, a finger that lifts before going down, a later time
// while the game is away) is one error
// naming the file and the event's index, and the run does not start.
//
// A file is read one event at a time, so a long recording takes about as
// much memory as its events, not many times its text.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "Platform/Input/Input.h"
#include "Platform/Math/Math.h"

namespace Platform {

enum class TouchPhase { Down, Move, Up };

struct TouchEvent {
    int id = 0;
    TouchPhase phase = TouchPhase::Down;
    std::optional<Vec2> position;
};

struct MouseEvent {
    std::optional<bool> button;
    std::optional<Vec2> position;
};

struct KeyEvent {
    Key key = Key::Space;
    bool down = false;
};

struct ScreenEvent {
    int width = 1080;
    int height = 1920;
};

struct FocusEvent {
    // False when the game goes away, true when it is back.
    bool focused = true;
};

using TimelineAction = std::variant<TouchEvent, MouseEvent, KeyEvent, ScreenEvent, FocusEvent>;

struct TimelineEvent {
    double time = 0.0;
    TimelineAction action;
};

class InputTimeline {
public:
    // About seven hours of a finger moving every frame at sixty frames a second.
    static constexpr std::size_t MaxFileBytes = 128u * 1024u * 1024u;

    // A timeline as file text, and how many of its events it holds.
    struct Written {
        std::string text;
        std::size_t events = 0;
    };

    // Nothing happens: no fingers, no keys, the default phone screen.
    InputTimeline() = default;

    // The timeline in `file`, or nothing with `error` set to one line naming
    // the file and the event.
    static std::optional<InputTimeline> LoadFile(const std::filesystem::path& file, std::string& error);
    // The same from text; `source` names it in the error.
    static std::optional<InputTimeline> Parse(std::string_view text, std::string_view source, std::string& error);

    const std::optional<ScreenEvent>& Screen() const { return m_Screen; }
    const std::optional<double>& End() const { return m_End; }
    const std::vector<TimelineEvent>& Events() const { return m_Events; }

    // Building a timeline as a player plays (a recording). Events come in
    // time order; the caller keeps the rules above.
    void SetScreen(ScreenEvent screen) { m_Screen = screen; }
    void SetEnd(double end) { m_End = end; }
    void Append(const TimelineEvent& event) { m_Events.push_back(event); }
    // The timeline as a file that LoadFile reads back to the same events:
    // times and positions are written exactly, one event a line. One that
    // would be larger than `maxBytes` keeps the events that fit and ends
    // at the last of them, so what is written always replays.
    Written WriteJson(std::size_t maxBytes = MaxFileBytes) const;
    std::string ToJson() const { return WriteJson().text; }

    // The timeline's name of a key ("Space"), and back.
    static std::string_view KeyName(Key key);
    static std::optional<Key> KeyFromName(std::string_view name);

private:
    class Reader;

    std::optional<ScreenEvent> m_Screen;
    std::optional<double> m_End;
    std::vector<TimelineEvent> m_Events;
};

}  // namespace Platform
