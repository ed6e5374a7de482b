/*
 * Reads and parses the JSON of content files, throwing a ContentError for what it refuses.
 * ParseText scans the text before the parser sees it: the scan decides whether the nesting is
 * allowed and which numbers must be blanked for the parse and put back as written. Splitting works
 * on the same text without parsing: one walk finds the byte range of each object of a tree, and
 * ParsePart later parses a range with its child list left out. The remaining helpers check parsed
 * values and word the messages. Nothing is kept between calls.
 */
#include "Platform/Content/ContentJson.h"

#include <algorithm>
#include <iterator>

#include "Platform/Content/ContentError.h"
#include "Platform/Content/JsonTextScan.h"
#include "Platform/Core/FileText.h"

namespace Platform::ContentJson {

namespace {

// In bytes. The "..." comes on top, so a shortened value takes 43.
constexpr std::size_t LongestDescribedValue = 40;

std::string ReadText(const std::filesystem::path& file) {
    std::string error;
    std::optional<std::string> text = ReadTextFile(file, error);
    if (!text) throw ContentError(error);
    return std::move(*text);
}

// The parser counts bytes; authors count lines.
std::string LineAndColumn(const std::string& text, std::size_t byte) {
    // The clamp keeps `end` inside the text when the parser's position lies past its last byte.
    byte = std::min(byte, text.size());
    const auto end = text.begin() + static_cast<std::ptrdiff_t>(byte);
    // The parser's position counts the bytes read, the offending one included. For "{\n  x" and
    // byte 5, one newline lies before `end`, so the line is 2; the bytes after that newline number
    // 3, so the column is 3, where the x stands.
    const auto line = std::count(text.begin(), end, '\n') + 1;
    const auto lastNewline = std::find(std::make_reverse_iterator(end), text.rend(), '\n');
    // When the last byte counted is itself a newline the distance is 0, which becomes column 1 of
    // the next line.
    const auto column = std::max<std::ptrdiff_t>(std::distance(lastNewline.base(), end), 1);
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// The parser's own words without its "[json.exception...] parse error at ...:" lead.
std::string Reason(const nlohmann::json::parse_error& error) {
    const std::string what = error.what();
    const auto lead = what.find("parse error");
    // Searched from the lead onwards, so a colon in the bracketed prefix is not taken for the end
    // of the place. Without a lead or a colon the whole message is used.
    const auto colon = lead == std::string::npos ? std::string::npos : what.find(": ", lead);
    return colon == std::string::npos ? what : what.substr(colon + 2);
}

// Each huge number was parsed as the 0 it was blanked to; the parse puts its
// written form back in that place.
class HugeNumbersPutBack {
public:
    explicit HugeNumbersPutBack(const JsonTextScan& scan) : m_Scan(scan) {}

    Json Parse(const std::string& blanked) {
        // Values arrive in the order of the text. Object keys come as another event and strings
        // fail the number test, so neither shifts the count. Returning true keeps the value in the
        // tree.
        return Json::parse(blanked, [this](int, Json::parse_event_t event, Json& parsed) {
            if (event == Json::parse_event_t::value && parsed.is_number()) PutBack(parsed);
            return true;
        });
    }

private:
    void PutBack(Json& number) {
        const auto& huge = m_Scan.hugeNumbers;
        // Ordinals count the numbers of the text from 0, and the list must be in rising order,
        // since only the next entry is compared. In [7, 1e999, 8] the huge number has ordinal 1:
        // the 7 passes with m_Numbers 0, then the blanked 0 matches at 1.
        if (m_Next < huge.size() && huge[m_Next].ordinal == m_Numbers) {
            const std::string& written = huge[m_Next++].written;
            // Parsing JSON text never yields a binary value, so this type can mark a huge number
            // without being mistaken for anything the file said.
            number = Json::binary(Json::binary_t::container_type(written.begin(), written.end()));
        }
        // Counted for ordinary numbers too, and after the comparison; otherwise the ordinals would
        // no longer line up.
        ++m_Numbers;
    }

    const JsonTextScan& m_Scan;
    std::size_t m_Numbers = 0;
    std::size_t m_Next = 0;
};

Json ParseScanned(const std::string& text, const JsonTextScan& scan) {
    // Most cost is avoided here: without huge numbers there is no blanked copy and no callback for
    // each value.
    if (scan.hugeNumbers.empty()) return Json::parse(text);
    return HugeNumbersPutBack(scan).Parse(BlankHugeNumbers(text, scan));
}

std::string KeyList(std::initializer_list<std::string_view> keys) {
    std::string list;
    for (std::string_view key : keys) list.append(list.empty() ? "" : ", ").append(key);
    return list;
}

}  // namespace

Json ParseFile(const std::filesystem::path& file) { return ParseText(ReadText(file)); }

std::string ReadFileText(const std::filesystem::path& file) { return ReadText(file); }

Json ParseText(const std::string& text) {
    const JsonTextScan scan = ScanJsonText(text);
    // Refused before parsing, so no tree of that depth is ever built.
    if (scan.tooDeepAt)
        throw ContentError(LineAndColumn(text, *scan.tooDeepAt) + ": lists and objects nest deeper than " +
                           std::to_string(MaxJsonNesting) + " levels");
    try {
        return ParseScanned(text, scan);
    } catch (const nlohmann::json::parse_error& error) {
        // The offset may come from the blanked text but is looked up in the original, so blanking
        // must leave every byte in its place.
        throw ContentError(LineAndColumn(text, error.byte) + ": bad JSON: " + Reason(error));
    } catch (const nlohmann::json::exception& error) {
        // Nothing else is known to come out of the parser; should it, it is still one line.
        throw ContentError(std::string("bad JSON: ") + error.what());
    }
}

namespace {

// Walks the text once, keeping a frame for each open list and object, and
// notes each object of the tree as a part.
class TreeSplitter {
public:
    // Both views, and the keys that frames take from the text, need the caller's strings to
    // outlive the walk.
    TreeSplitter(std::string_view text, std::string_view topList) : m_Text(text), m_TopList(topList) {}

    std::vector<TreePart> Split() {
        std::size_t i = SkipSpace(0);
        if (i >= m_Text.size() || m_Text[i] != '{') return {};
        // The first Take opens the top object, so the frames run empty again only when that object
        // closes.
        while (i < m_Text.size()) {
            if (!Take(i)) return {};
            if (m_Frames.empty()) break;
        }
        // Refuses a text that ends with something still open, or that has more than space after
        // the top object.
        if (!m_Frames.empty() || SkipSpace(i) != m_Text.size()) return {};
        return std::move(m_Parts);
    }

private:
    static constexpr std::size_t None = static_cast<std::size_t>(-1);

    struct Frame {
        bool object = false;
        std::size_t part = None;   // an object that is a part: its index
        bool expectingKey = true;  // an object: a key comes next
        std::string_view key;      // an object: the last key read
        // A list of children: the part it belongs to, where its elements
        // begin, how many so far, the first part made for them, and whether
        // every element so far was an object.
        std::size_t listOf = None;
        std::size_t listBegin = 0;
        std::size_t elements = 0;
        std::size_t firstPart = 0;
        bool allObjects = true;
    };

    std::size_t SkipSpace(std::size_t i) const {
        while (i < m_Text.size() && (m_Text[i] == ' ' || m_Text[i] == '\n' || m_Text[i] == '\r' || m_Text[i] == '\t'))
            ++i;
        return i;
    }

    std::size_t AfterString(std::size_t quote) const {
        for (std::size_t i = quote + 1; i < m_Text.size(); ++i) {
            if (m_Text[i] == '\\') {
                ++i;
            } else if (m_Text[i] == '"') {
                return i + 1;
            }
        }
        return None;
    }

    // One character or string at `i`; false when the text is not of the expected shape.
    bool Take(std::size_t& i) {
        // Strings are stepped over whole, so brackets and commas inside them do not count. Numbers
        // and words pass a character at a time, unchecked; their spelling is left to the parser.
        const char c = m_Text[i];
        Frame* top = m_Frames.empty() ? nullptr : &m_Frames.back();
        if (top && !top->object && top->listOf != None && c != ']' && c != ',' && !IsSpace(c)) {
            // The start of an element of a list of children.
            if (c != '{') top->allObjects = false;
            // An object counts once, since its inner characters meet its own frame. A number
            // counts once per character, 12 as 2, which does no harm: allObjects is false by then
            // and Close drops the list.
            ++top->elements;
        }
        if (c == '"') {
            const std::size_t end = AfterString(i);
            if (end == None) return false;
            // Cuts off both quotes: "children" at 10 ends at 20, giving 8 characters from 11.
            // Escapes stay as written, so a key spelled with them does not match and its list
            // stays uncut.
            if (top && top->object && top->expectingKey) top->key = m_Text.substr(i + 1, end - i - 2);
            i = end;
            return true;
        }
        if (c == '{') {
            Open(i, true);
        } else if (c == '[') {
            Open(i, false);
        } else if (c == '}' || c == ']') {
            // Close pops without looking, so an open frame of the matching kind must be made sure
            // of first.
            if (!top || top->object != (c == '}')) return false;
            if (!Close(i)) return false;
        } else if (c == ':') {
            if (!top || !top->object) return false;
            // Until the next comma, strings in this object are values and leave the key alone.
            top->expectingKey = false;
        } else if (c == ',') {
            if (top && top->object) top->expectingKey = true;
        }
        ++i;
        return true;
    }

    static bool IsSpace(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; }

    void Open(std::size_t at, bool object) {
        Frame frame;
        frame.object = object;
        // Points into m_Frames, so it must not be used after the push_back at the end, which may
        // move the frames.
        const Frame* parent = m_Frames.empty() ? nullptr : &m_Frames.back();
        // Once a list has held something other than an object, its later elements make no parts;
        // Close removes the earlier ones.
        if (object && (!parent || (!parent->object && parent->listOf != None && parent->allObjects))) {
            frame.part = m_Parts.size();
            TreePart part;
            part.begin = at;
            if (parent) {
                part.parent = parent->listOf;
                // Take has already counted this element, so the first gets index 0.
                part.index = parent->elements - 1;
            }
            m_Parts.push_back(part);
        }
        // Only a list that is the direct value of the right key in a part qualifies. An object
        // elsewhere, say in a list of components, is no part, so a "children" list inside it stays
        // whole.
        if (!object && parent && parent->object && parent->part != None && !parent->expectingKey &&
            parent->key == (parent->part == 0 ? m_TopList : std::string_view("children"))) {
            frame.listOf = parent->part;
            frame.listBegin = at + 1;
            frame.firstPart = m_Parts.size();
        }
        m_Frames.push_back(frame);
    }

    bool Close(std::size_t at) {
        const Frame frame = m_Frames.back();
        m_Frames.pop_back();
        if (frame.part != None) m_Parts[frame.part].end = at + 1;
        if (frame.listOf == None) return true;
        if (!frame.allObjects || frame.elements == 0) {
            // Read whole with the part that holds it.
            m_Parts.resize(frame.firstPart);
            return true;
        }
        TreePart& owner = m_Parts[frame.listOf];
        // A second list of the same name: the parser keeps one, so read it whole.
        if (owner.cutEnd != 0) return false;
        // For {"objects":[{}]} with `topList` "objects", the top is [0, 16) with the cut [12, 14),
        // and the child is [12, 14) with parent 0 and index 0.
        owner.cutBegin = frame.listBegin;
        owner.cutEnd = at;
        return true;
    }

    std::string_view m_Text;
    std::string_view m_TopList;
    std::vector<Frame> m_Frames;
    std::vector<TreePart> m_Parts;
};

}  // namespace

std::vector<TreePart> SplitObjectTree(std::string_view text, std::string_view topList) {
    return TreeSplitter(text, topList).Split();
}

Json ParsePart(std::string_view text, const TreePart& part) {
    const std::string_view whole = text.substr(part.begin, part.end - part.begin);
    // 0 can stand for "nothing cut", because a real cut comes after at least its object's opening
    // brace.
    if (part.cutEnd == 0) return Json::parse(whole);
    // Joins the text on either side of the cut, brackets kept: {"objects":[{}]} becomes
    // {"objects":[]}. The offsets hold only for the text that was split.
    std::string joined(text.substr(part.begin, part.cutBegin - part.begin));
    joined.append(text.substr(part.cutEnd, part.end - part.cutEnd));
    return Json::parse(joined);
}

bool IsHugeNumber(const Json& value) { return value.is_binary(); }

bool IsNumber(const Json& value) { return value.is_number() || IsHugeNumber(value); }

std::string Describe(const Json& value) {
    if (value.is_object()) return "an object";
    if (value.is_array()) return "a list of " + std::to_string(value.size());
    // dump would write a binary value as an object of bytes, so a huge number is shown from its
    // stored characters.
    std::string text =
        IsHugeNumber(value) ? std::string(value.get_binary().begin(), value.get_binary().end()) : value.dump();
    if (text.size() > LongestDescribedValue) text = text.substr(0, LongestDescribedValue) + "...";
    return text;
}

std::string At(std::string_view where, std::string_view text) {
    if (where.empty()) return std::string(text);
    return std::string(where).append(": ").append(text);
}

std::string ListEntry(const char* list, std::size_t index) {
    return std::string(list) + "[" + std::to_string(index) + "]";
}

void RequireObject(const Json& value, std::string_view where) {
    if (!value.is_object()) throw ContentError(At(where, "expected an object {...}, got " + Describe(value)));
}

void RequireArray(const Json& value, std::string_view where) {
    if (!value.is_array()) throw ContentError(At(where, "expected a list [...], got " + Describe(value)));
}

void RequireKnownKeys(const Json& object, std::initializer_list<std::string_view> known, std::string_view where) {
    // Json keeps its keys sorted, so the key named is the first in that order, not in the file.
    // The value must already be known to be an object; a list would go by its indexes.
    for (const auto& entry : object.items()) {
        if (std::find(known.begin(), known.end(), entry.key()) != known.end()) continue;
        throw ContentError(At(where, "unknown key \"" + entry.key() + "\" (known: " + KeyList(known) + ")"));
    }
}

const std::string& RequireString(const Json& object, const char* key, std::string_view where) {
    // On a value that is not an object, find gives end, so it is reported as lacking the key.
    const auto found = object.find(key);
    if (found == object.end()) throw ContentError(At(where, std::string("needs a \"") + key + "\""));
    if (!found->is_string())
        throw ContentError(At(where, std::string("\"") + key + "\" must be a string, got " + Describe(*found)));
    // Refers into `object` and lasts no longer than it does.
    return found->get_ref<const std::string&>();
}

void RequireContentPath(std::string_view path, std::string_view where) {
    const auto bad = [&](std::string_view why) {
        return ContentError(At(where, "bad content path \"" + std::string(path) + "\": " + std::string(why)));
    };
    if (path.empty()) throw bad("it is empty");
    if (path.front() == '/') throw bad("it must be relative to the content folder");
    if (path.find('\\') != std::string_view::npos) throw bad("use '/' between folders");
    if (path.ends_with(".json")) throw bad("write it without \".json\"");
    std::size_t start = 0;
    // "<=" lets a trailing slash be seen: in "a/b/" the third round starts at 4, the size, and
    // finds an empty part. For "a/b" the start moves to 4, past the size of 3, and the loop ends.
    while (start <= path.size()) {
        const std::size_t slash = std::min(path.find('/', start), path.size());
        const std::string_view folder = path.substr(start, slash - start);
        // ".." could lead out of the content folder; an empty or "." part would be a second
        // spelling of the same path.
        if (folder.empty() || folder == "." || folder == "..")
            throw bad("empty, \".\" and \"..\" parts are not allowed");
        start = slash + 1;
    }
}

}  // namespace Platform::ContentJson
