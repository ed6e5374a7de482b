#pragma once
// The JSON side of content files: reading and parsing one file, and the
// small checks every file kind shares. `where` names the place in the file
// for the message ("Game/Player: components[1]"); the library puts the file
// name in front.

#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace Platform::ContentJson {

using Json = nlohmann::json;

// The parsed file. Throws "no such file", "line L, column C: bad JSON: ..."
// or "line L, column C: lists and objects nest deeper than 256 levels".
Json ParseFile(const std::filesystem::path& file);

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
