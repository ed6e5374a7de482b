#pragma once
// The JSON side of content files: reading and parsing one file, and the
// small checks every file kind shares. `where` names the place in the file
// for the message ("Game/Player: components[1]"); the library puts the file
// name in front.

#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace Platform::ContentJson {

using Json = nlohmann::json;

// The parsed file. Throws "no such file", "line L, column C: bad JSON: ..."
// or "line L, column C: lists and objects nest deeper than 256 levels".
Json ParseFile(const std::filesystem::path& file);
// The two halves of ParseFile: the file's text, and the text parsed, with
// the same errors.
std::string ReadFileText(const std::filesystem::path& file);
Json ParseText(const std::string& text);

// A file's object tree split so that it parses a part at a time: a part is
// the file's top object or an object of its tree, with the elements of its
// list of children ("children", or `topList` for the top) cut out as parts
// of their own. A list is cut only when every element is an object.
struct TreePart {
    std::size_t begin = 0;  // the part's text: [begin, end)
    std::size_t end = 0;
    std::size_t cutBegin = 0;  // inside it, what lies between the list's brackets, when cut
    std::size_t cutEnd = 0;
    std::size_t parent = 0;  // the part whose list holds it (the top's is itself, 0)
    std::size_t index = 0;   // its place in that list
};
// The parts in the order of the tree, parents first; empty when the text is
// not a well-formed object of that shape, which is then parsed whole (so
// that a bad file gets the parser's own words). `text` must be scanned
// first (ScanJsonText): no list nested too deep, no huge number.
std::vector<TreePart> SplitObjectTree(std::string_view text, std::string_view topList);
// One part parsed, its cut list empty ([]). Throws on bad JSON, without a
// place: the caller parses the whole text for the parser's own message.
Json ParsePart(std::string_view text, const TreePart& part);

// A number of the file that no double can hold: it stands in the parsed file
// as written ("1e999"), and whatever reads it says that it cannot take it.
bool IsHugeNumber(const Json& value);
// Any number of the file, huge ones included.
bool IsNumber(const Json& value);

// A short form of a value for messages: `1.5`, `"Coyn"`, `an object`.
std::string Describe(const Json& value);

// "where: text", or just the text when there is no place to name.
std::string At(std::string_view where, std::string_view text);
// "objects[2]": an element of a list in the file, for messages.
std::string ListEntry(const char* list, std::size_t index);

void RequireObject(const Json& value, std::string_view where);
void RequireArray(const Json& value, std::string_view where);
// Names the first key of `object` that is not in `known`.
void RequireKnownKeys(const Json& object, std::initializer_list<std::string_view> known, std::string_view where);
// The value of a key that must be a string.
const std::string& RequireString(const Json& object, const char* key, std::string_view where);

// Content paths are relative, '/' separated and written without ".json".
void RequireContentPath(std::string_view path, std::string_view where);

}  // namespace Platform::ContentJson
