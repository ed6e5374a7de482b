#include "Platform/Content/ContentJson.h"

#include <algorithm>
#include <iterator>

#include "Platform/Content/ContentError.h"
#include "Platform/Content/JsonTextScan.h"
#include "Platform/Core/FileText.h"

namespace Platform::ContentJson {

namespace {

constexpr std::size_t LongestDescribedValue = 40;

std::string ReadText(const std::filesystem::path& file) {
    std::string error;
    std::optional<std::string> text = ReadTextFile(file, error);
    if (!text) throw ContentError(error);
    return std::move(*text);
}

// The parser counts bytes; authors count lines.
std::string LineAndColumn(const std::string& text, std::size_t byte) {
    byte = std::min(byte, text.size());
    const auto end = text.begin() + static_cast<std::ptrdiff_t>(byte);
    const auto line = std::count(text.begin(), end, '\n') + 1;
    const auto lastNewline = std::find(std::make_reverse_iterator(end), text.rend(), '\n');
    const auto column = std::max<std::ptrdiff_t>(std::distance(lastNewline.base(), end), 1);
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// The parser's own words without its "[json.exception...] parse error at ...:" lead.
std::string Reason(const nlohmann::json::parse_error& error) {
    const std::string what = error.what();
    const auto lead = what.find("parse error");
    const auto colon = lead == std::string::npos ? std::string::npos : what.find(": ", lead);
    return colon == std::string::npos ? what : what.substr(colon + 2);
}

// Each huge number was parsed as the 0 it was blanked to; the parse puts its
// written form back in that place.
class HugeNumbersPutBack {
public:
    explicit HugeNumbersPutBack(const JsonTextScan& scan) : m_Scan(scan) {}

    Json Parse(const std::string& blanked) {
        return Json::parse(blanked, [this](int, Json::parse_event_t event, Json& parsed) {
            if (event == Json::parse_event_t::value && parsed.is_number()) PutBack(parsed);
            return true;
        });
    }

private:
    void PutBack(Json& number) {
        const auto& huge = m_Scan.hugeNumbers;
        if (m_Next < huge.size() && huge[m_Next].ordinal == m_Numbers) {
            const std::string& written = huge[m_Next++].written;
            number = Json::binary(Json::binary_t::container_type(written.begin(), written.end()));
        }
        ++m_Numbers;
    }

    const JsonTextScan& m_Scan;
    std::size_t m_Numbers = 0;
    std::size_t m_Next = 0;
};

Json ParseText(const std::string& text, const JsonTextScan& scan) {
    if (scan.hugeNumbers.empty()) return Json::parse(text);
    return HugeNumbersPutBack(scan).Parse(BlankHugeNumbers(text, scan));
}

std::string KeyList(std::initializer_list<std::string_view> keys) {
    std::string list;
    for (std::string_view key : keys) list.append(list.empty() ? "" : ", ").append(key);
    return list;
}

}  // namespace

Json ParseFile(const std::filesystem::path& file) {
    const std::string text = ReadText(file);
    const JsonTextScan scan = ScanJsonText(text);
    if (scan.tooDeepAt)
        throw ContentError(LineAndColumn(text, *scan.tooDeepAt) + ": lists and objects nest deeper than " +
                           std::to_string(MaxJsonNesting) + " levels");
    try {
        return ParseText(text, scan);
    } catch (const nlohmann::json::parse_error& error) {
        throw ContentError(LineAndColumn(text, error.byte) + ": bad JSON: " + Reason(error));
    } catch (const nlohmann::json::exception& error) {
        // Nothing else is known to come out of the parser; should it, it is still one line.
        throw ContentError(std::string("bad JSON: ") + error.what());
    }
}

bool IsHugeNumber(const Json& value) { return value.is_binary(); }

bool IsNumber(const Json& value) { return value.is_number() || IsHugeNumber(value); }

std::string Describe(const Json& value) {
    if (value.is_object()) return "an object";
    if (value.is_array()) return "a list of " + std::to_string(value.size());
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
    for (const auto& entry : object.items()) {
        if (std::find(known.begin(), known.end(), entry.key()) != known.end()) continue;
        throw ContentError(At(where, "unknown key \"" + entry.key() + "\" (known: " + KeyList(known) + ")"));
    }
}

const std::string& RequireString(const Json& object, const char* key, std::string_view where) {
    const auto found = object.find(key);
    if (found == object.end()) throw ContentError(At(where, std::string("needs a \"") + key + "\""));
    if (!found->is_string())
        throw ContentError(At(where, std::string("\"") + key + "\" must be a string, got " + Describe(*found)));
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
    while (start <= path.size()) {
        const std::size_t slash = std::min(path.find('/', start), path.size());
        const std::string_view folder = path.substr(start, slash - start);
        if (folder.empty() || folder == "." || folder == "..")
            throw bad("empty, \".\" and \"..\" parts are not allowed");
        start = slash + 1;
    }
}

}  // namespace Platform::ContentJson
