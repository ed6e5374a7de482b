#include "Platform/Backends/Headless/InputTimeline.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <limits>
#include <nlohmann/json.hpp>
#include <set>
#include <utility>

#include "Platform/Core/FileText.h"

namespace Platform {

namespace {

using Json = nlohmann::json;

constexpr std::array<std::string_view, static_cast<std::size_t>(Key::Count)> KeyNames{
    "Space", "UpArrow", "DownArrow", "LeftArrow", "RightArrow", "Escape", "Return"};

// Larger than any screen; keeps the sizes well inside an int.
constexpr long long MaxScreenSide = 65536;
// What Touch holds; a larger id would alias a smaller finger.
constexpr long long MaxFingerId = std::numeric_limits<int>::max();
// No screen is larger, so a position past this is a typing mistake, and
// steering from it would overflow a float.
constexpr double MaxCoordinate = static_cast<double>(MaxScreenSide);

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

// nlohmann reports the byte where parsing stopped; an author wants the line.
std::string LineAndColumn(std::string_view text, std::size_t byte) {
    // `byte` counts from 1 and may point just past the end of the text.
    const std::size_t before = std::min(byte == 0 ? 0 : byte - 1, text.size());
    std::size_t line = 1;
    std::size_t column = 1;
    for (std::size_t i = 0; i < before; ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// The whole number in `value` when it is one from `low` to `high`.
std::optional<long long> WholeNumberIn(const Json& value, long long low, long long high) {
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        if (number > static_cast<std::uint64_t>(high)) return std::nullopt;
        return low <= static_cast<long long>(number) ? std::optional(static_cast<long long>(number)) : std::nullopt;
    }
    if (!value.is_number_integer()) return std::nullopt;
    const auto number = value.get<std::int64_t>();
    if (number < low || number > high) return std::nullopt;
    return number;
}

// Where the parser is in the document, as the reader names places
// ("events[3]: touch: x"), so that a number too large for a double, which the
// parser refuses before the reader sees it, is reported at its event.
// It also stops a document nested deeper than any timeline is, before a
// file of nothing but brackets fills the memory, and hands each element of
// "events" over as soon as it is read, then drops it: a long recording is
// never held whole as a document.
class ParsePlace {
public:
    // A timeline is four levels deep at most: {"events": [{"touch": {...}}]}.
    static constexpr std::size_t MaxNesting = 16;
    struct TooDeep {};
    // The event handler refused an element (it has set the error).
    struct EventRefused {};
    // Reads one element of "events" (by its index); false refuses it.
    using EventReader = std::function<bool(const Json&, std::size_t)>;

    explicit ParsePlace(EventReader readEvent) : m_ReadEvent(std::move(readEvent)) {}

    bool operator()(int, Json::parse_event_t event, const Json& parsed) {
        switch (event) {
            case Json::parse_event_t::object_start:
                Enter(Level{});
                break;
            case Json::parse_event_t::array_start:
                Enter(Level{true, 0, {}});
                break;
            case Json::parse_event_t::key:
                m_Levels.back().key = parsed.get<std::string>();
                break;
            case Json::parse_event_t::object_end:
            case Json::parse_event_t::array_end:
                m_Levels.pop_back();
                return ValueDone(parsed);
            case Json::parse_event_t::value:
                return ValueDone(parsed);
        }
        return true;
    }

    std::string Describe() const {
        std::string place;
        for (const Level& level : m_Levels) {
            if (level.array) {
                place += "[" + std::to_string(level.index) + "]";
            } else if (!level.key.empty()) {
                place += (place.empty() ? "" : ": ") + level.key;
            }
        }
        return place;
    }

private:
    struct Level {
        bool array = false;
        std::size_t index = 0;  // of the element being read
        std::string key;        // of the field being read
    };

    void Enter(Level level) {
        if (m_Levels.size() == MaxNesting) throw TooDeep{};
        m_Levels.push_back(std::move(level));
    }

    // Whether the value just read is kept in the document.
    bool ValueDone(const Json& value) {
        const bool event = InEvents();
        if (event && !m_ReadEvent(value, m_Levels.back().index)) throw EventRefused{};
        if (!m_Levels.empty() && m_Levels.back().array) ++m_Levels.back().index;
        return !event;
    }

    // Right inside the top object's "events" array.
    bool InEvents() const {
        return m_Levels.size() == 2 && !m_Levels[0].array && m_Levels[0].key == "events" && m_Levels[1].array;
    }

    EventReader m_ReadEvent;
    std::vector<Level> m_Levels;
};

// nlohmann's message quotes the number it could not hold: "... parsing '1e999'".
std::string QuotedNumber(std::string_view message) {
    const std::size_t first = message.find('\'');
    const std::size_t last = message.rfind('\'');
    if (first == std::string_view::npos || last <= first) return "a number";
    return "the number " + std::string(message.substr(first + 1, last - first - 1));
}

}  // namespace

// Reads one timeline document, stopping at the first thing that is wrong.
class InputTimeline::Reader {
public:
    Reader(std::string_view source, std::string& error) : m_Source(source), m_Error(error) {}

    // The fields around the events, once the whole document is read.
    bool ReadTimeline(const Json& root, InputTimeline& timeline) {
        if (!root.is_object()) return Fail("", "the timeline is not a JSON object");
        if (!OnlyFields(root, "", {"screen", "events", "end"})) return false;
        if (root.contains("screen")) {
            ScreenEvent screen;
            if (!ReadScreen(root["screen"], "screen", screen)) return false;
            timeline.m_Screen = screen;
        }
        if (root.contains("events") && !root["events"].is_array()) return Fail("events", "is not an array");
        if (root.contains("end")) return ReadEnd(root["end"], timeline);
        return true;
    }

    // One element of "events", as the parser finishes it.
    bool ReadOneEvent(const Json& value, std::size_t index, InputTimeline& timeline) {
        TimelineEvent event;
        if (!ReadEvent(value, "events[" + std::to_string(index) + "]", event)) return false;
        timeline.m_Events.push_back(event);
        return true;
    }

private:
    bool ReadEnd(const Json& value, InputTimeline& timeline) {
        if (!value.is_number()) return Fail("end", "is the clock of the last frame, a number of seconds");
        const double end = value.get<double>();
        if (end < 0.0) return Fail("end", value.dump() + " is negative");
        const auto& events = timeline.m_Events;
        const auto after = std::find_if(events.begin(), events.end(), [end](const auto& e) { return e.time > end; });
        if (after != events.end())
            return Fail("events[" + std::to_string(after - events.begin()) + "]",
                        "time " + Json(after->time).dump() + " comes after the timeline's end " + value.dump());
        timeline.m_End = end;
        return true;
    }

    // Sets the one error line; always false, so a reader can return it.
    bool Fail(std::string_view where, std::string_view what) {
        m_Error = std::string(m_Source) + ": " + (where.empty() ? "" : std::string(where) + ": ") + std::string(what);
        return false;
    }

    // A misspelt field must not be skipped silently: the event would vanish.
    bool OnlyFields(const Json& object, std::string_view where, std::initializer_list<std::string_view> known) {
        for (const auto& [name, value] : object.items())
            if (std::find(known.begin(), known.end(), name) == known.end())
                return Fail(where, "unknown field " + Quoted(name));
        return true;
    }

    bool ReadScreen(const Json& value, std::string_view where, ScreenEvent& screen) {
        const auto side = [&value](std::size_t i) { return WholeNumberIn(value[i], 1, MaxScreenSide); };
        if (!value.is_array() || value.size() != 2 || !side(0) || !side(1))
            return Fail(where,
                        "the screen is [width, height] in whole pixels from 1 to " + std::to_string(MaxScreenSide));
        screen.width = static_cast<int>(*side(0));
        screen.height = static_cast<int>(*side(1));
        return true;
    }

    bool ReadEvent(const Json& value, const std::string& where, TimelineEvent& event) {
        if (!value.is_object()) return Fail(where, "an event is a JSON object");
        if (!OnlyFields(value, where, {"time", "touch", "mouse", "key", "screen", "focus"})) return false;
        if (!ReadTime(value, where, event.time)) return false;
        int kinds = 0;
        for (const char* kind : {"touch", "mouse", "key", "screen", "focus"})
            kinds += static_cast<int>(value.contains(kind));
        if (kinds != 1)
            return Fail(where, "an event has exactly one of \"touch\", \"mouse\", \"key\", \"screen\", \"focus\"");
        if (value.contains("touch")) return ReadTouch(value["touch"], where + ": touch", event);
        if (value.contains("mouse")) return ReadMouse(value["mouse"], where + ": mouse", event);
        if (value.contains("key")) return ReadKey(value["key"], where + ": key", event);
        if (value.contains("focus")) return ReadFocus(value["focus"], where + ": focus", event);
        ScreenEvent screen;
        if (!ReadScreen(value["screen"], where + ": screen", screen)) return false;
        event.action = screen;
        return true;
    }

    bool ReadTime(const Json& value, std::string_view where, double& time) {
        if (!value.contains("time") || !value["time"].is_number())
            return Fail(where, "\"time\" is a number of seconds");
        time = value["time"].get<double>();
        if (time < 0.0) return Fail(where, "time " + value["time"].dump() + " is negative");
        if (time < m_LastTime)
            return Fail(where, "time " + value["time"].dump() + " comes before the previous event's");
        // No frame runs while the game is away, so its clock cannot move on.
        if (m_AwaySince && time > *m_AwaySince)
            return Fail(where, "time " + value["time"].dump() + " comes while the game is away, and the clock " +
                                   "stands still then: give it the time of the \"focus\": false before it");
        m_LastTime = time;
        return true;
    }

    bool ReadFocus(const Json& value, std::string_view where, TimelineEvent& event) {
        if (!value.is_boolean()) return Fail(where, "is true (the game is back) or false (the game goes away)");
        const bool focused = value.get<bool>();
        if (!focused && !m_AwaySince) m_AwaySince = m_LastTime;
        if (focused) m_AwaySince.reset();
        event.action = FocusEvent{focused};
        return true;
    }

    bool ReadTouch(const Json& value, const std::string& where, TimelineEvent& event) {
        if (!value.is_object()) return Fail(where, "is not a JSON object");
        if (!OnlyFields(value, where, {"id", "phase", "x", "y"})) return false;
        TouchEvent touch;
        const std::optional<long long> id =
            value.contains("id") ? WholeNumberIn(value["id"], 0, MaxFingerId) : std::nullopt;
        if (!id) return Fail(where, "\"id\" is the finger's whole number, from 0 to " + std::to_string(MaxFingerId));
        touch.id = static_cast<int>(*id);
        if (!ReadPhase(value, where, touch.phase)) return false;
        if (!ReadPosition(value, where, touch.position)) return false;
        if (touch.phase != TouchPhase::Up && !touch.position)
            return Fail(where, "a finger going down or moving needs \"x\" and \"y\"");
        if (!FollowFinger(touch, where)) return false;
        event.action = touch;
        return true;
    }

    bool ReadPhase(const Json& value, std::string_view where, TouchPhase& phase) {
        const std::string name =
            value.contains("phase") && value["phase"].is_string() ? value["phase"].get<std::string>() : "";
        if (name == "down")
            phase = TouchPhase::Down;
        else if (name == "move")
            phase = TouchPhase::Move;
        else if (name == "up")
            phase = TouchPhase::Up;
        else
            return Fail(where, "\"phase\" is \"down\", \"move\" or \"up\"");
        return true;
    }

    // Both coordinates or neither.
    bool ReadPosition(const Json& value, std::string_view where, std::optional<Vec2>& position) {
        const bool hasX = value.contains("x");
        const bool hasY = value.contains("y");
        if (!hasX && !hasY) return true;
        if (!hasX || !hasY || !value["x"].is_number() || !value["y"].is_number())
            return Fail(where, "\"x\" and \"y\" are pixel numbers and come together");
        for (const char* axis : {"x", "y"})
            if (std::abs(value[axis].get<double>()) > MaxCoordinate)
                return Fail(where, Quoted(axis) + " " + value[axis].dump() + " is far off the screen: positions are " +
                                       "pixels from -" + std::to_string(MaxScreenSide) + " to " +
                                       std::to_string(MaxScreenSide));
        position = Vec2(value["x"].get<float>(), value["y"].get<float>());
        return true;
    }

    // Fingers go down before they move or lift, as on a real screen.
    bool FollowFinger(const TouchEvent& touch, std::string_view where) {
        const bool isDown = m_FingersDown.contains(touch.id);
        const std::string finger = "finger " + std::to_string(touch.id);
        if (touch.phase == TouchPhase::Down) {
            if (isDown) return Fail(where, finger + " is already down");
            if (m_FingersDown.size() >= Input::MaxTouches)
                return Fail(where, "more than " + std::to_string(Input::MaxTouches) + " fingers down at once");
            m_FingersDown.insert(touch.id);
            return true;
        }
        if (!isDown) return Fail(where, finger + " is not down");
        if (touch.phase == TouchPhase::Up) m_FingersDown.erase(touch.id);
        return true;
    }

    bool ReadMouse(const Json& value, const std::string& where, TimelineEvent& event) {
        if (!value.is_object()) return Fail(where, "is not a JSON object");
        if (!OnlyFields(value, where, {"button", "x", "y"})) return false;
        MouseEvent mouse;
        if (value.contains("button")) {
            if (!value["button"].is_boolean()) return Fail(where, "\"button\" is true or false");
            mouse.button = value["button"].get<bool>();
        }
        if (!ReadPosition(value, where, mouse.position)) return false;
        if (!mouse.button && !mouse.position) return Fail(where, "a mouse event needs \"button\" or \"x\" and \"y\"");
        event.action = mouse;
        return true;
    }

    bool ReadKey(const Json& value, const std::string& where, TimelineEvent& event) {
        if (!value.is_object()) return Fail(where, "is not a JSON object");
        if (!OnlyFields(value, where, {"name", "down"})) return false;
        if (!value.contains("name") || !value["name"].is_string()) return Fail(where, "\"name\" is a key name");
        const std::string name = value["name"].get<std::string>();
        const std::optional<Key> key = KeyFromName(name);
        if (!key) return Fail(where, "unknown key name " + Quoted(name) + " (" + KnownKeys() + ")");
        if (!value.contains("down") || !value["down"].is_boolean())
            return Fail(where, "\"down\" is true (pressed) or false (released)");
        event.action = KeyEvent{*key, value["down"].get<bool>()};
        return true;
    }

    static std::string KnownKeys() {
        std::string known;
        for (const std::string_view name : KeyNames) known += (known.empty() ? "" : ", ") + std::string(name);
        return known;
    }

    std::string_view m_Source;
    std::string& m_Error;
    double m_LastTime = 0.0;
    // The time the game went away, while it is away.
    std::optional<double> m_AwaySince;
    std::set<int> m_FingersDown;
};

namespace {

// nlohmann writes a double so that it reads back exactly; a float position
// goes through a double unchanged.
Json PositionFields(Json fields, const std::optional<Vec2>& position) {
    if (position) {
        fields["x"] = static_cast<double>(position->x);
        fields["y"] = static_cast<double>(position->y);
    }
    return fields;
}

Json ScreenJson(const ScreenEvent& screen) { return Json::array({screen.width, screen.height}); }

std::string_view PhaseName(TouchPhase phase) {
    switch (phase) {
        case TouchPhase::Down:
            return "down";
        case TouchPhase::Move:
            return "move";
        case TouchPhase::Up:
            break;
    }
    return "up";
}

// Field order as a person writes it: the time first, then what happened.
std::string EventJson(const TimelineEvent& event) {
    Json action;
    std::string kind;
    if (const auto* touch = std::get_if<TouchEvent>(&event.action)) {
        kind = "touch";
        action = PositionFields(Json{{"id", touch->id}, {"phase", PhaseName(touch->phase)}}, touch->position);
    } else if (const auto* mouse = std::get_if<MouseEvent>(&event.action)) {
        kind = "mouse";
        action = PositionFields(Json::object(), mouse->position);
        if (mouse->button) action["button"] = *mouse->button;
    } else if (const auto* key = std::get_if<KeyEvent>(&event.action)) {
        kind = "key";
        action = Json{{"name", InputTimeline::KeyName(key->key)}, {"down", key->down}};
    } else if (const auto* screen = std::get_if<ScreenEvent>(&event.action)) {
        kind = "screen";
        action = ScreenJson(*screen);
    } else {
        kind = "focus";
        action = std::get<FocusEvent>(event.action).focused;
    }
    return "{\"time\": " + Json(event.time).dump() + ", \"" + kind + "\": " + action.dump() + "}";
}

}  // namespace

InputTimeline::Written InputTimeline::WriteJson(std::size_t maxBytes) const {
    Written written;
    std::string& text = written.text;
    text = "{";
    if (m_Screen) text += "\"screen\": " + ScreenJson(*m_Screen).dump() + ",\n ";
    text += "\"events\": [";
    // Room kept for the closing lines, whose end is never longer than this.
    constexpr std::size_t ClosingBytes = 64;
    for (const TimelineEvent& event : m_Events) {
        const std::string line = (written.events ? ",\n   " : "\n   ") + EventJson(event);
        if (text.size() + line.size() + ClosingBytes > maxBytes) break;
        text += line;
        ++written.events;
    }
    text += "]";
    // A cut timeline ends where its last event came.
    const bool cut = written.events < m_Events.size();
    if (cut && written.events > 0)
        text += ",\n \"end\": " + Json(m_Events[written.events - 1].time).dump();
    else if (cut)
        text += ",\n \"end\": 0";
    else if (m_End)
        text += ",\n \"end\": " + Json(*m_End).dump();
    text += "}\n";
    return written;
}

std::optional<InputTimeline> InputTimeline::LoadFile(const std::filesystem::path& file, std::string& error) {
    std::string why;
    const std::optional<std::string> text = ReadTextFile(file, why, MaxFileBytes);
    if (!text) {
        error = file.string() + ": cannot read the input timeline: " + why;
        return std::nullopt;
    }
    return Parse(*text, file.string(), error);
}

std::optional<InputTimeline> InputTimeline::Parse(std::string_view text, std::string_view source, std::string& error) {
    InputTimeline timeline;
    Reader reader(source, error);
    ParsePlace place([&reader, &timeline](const Json& event, std::size_t index) {
        return reader.ReadOneEvent(event, index, timeline);
    });
    Json root;
    try {
        root = Json::parse(text, std::ref(place));
    } catch (const Json::parse_error& failure) {
        error = std::string(source) + ": not valid JSON at " + LineAndColumn(text, failure.byte);
        return std::nullopt;
    } catch (const Json::out_of_range& failure) {
        const std::string where = place.Describe();
        error = std::string(source) + ": " + (where.empty() ? "" : where + ": ") + QuotedNumber(failure.what()) +
                " is too large";
        return std::nullopt;
    } catch (const ParsePlace::TooDeep&) {
        error = std::string(source) + ": " + place.Describe() + ": nested deeper than " +
                std::to_string(ParsePlace::MaxNesting) + " levels";
        return std::nullopt;
    } catch (const ParsePlace::EventRefused&) {
        return std::nullopt;
    }
    if (!reader.ReadTimeline(root, timeline)) return std::nullopt;
    return timeline;
}

std::string_view InputTimeline::KeyName(Key key) {
    const auto index = static_cast<std::size_t>(key);
    return index < KeyNames.size() ? KeyNames[index] : std::string_view("?");
}

std::optional<Key> InputTimeline::KeyFromName(std::string_view name) {
    const auto found = std::find(KeyNames.begin(), KeyNames.end(), name);
    if (found == KeyNames.end()) return std::nullopt;
    return static_cast<Key>(std::distance(KeyNames.begin(), found));
}

}  // namespace Platform
