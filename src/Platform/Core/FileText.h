#pragma once
// The one door through which the game reads a file from outside: content,
// input timelines, anything a player or an author hands us. A folder, a
// device, a pipe or a file larger than the stated limit is refused with one
// reason, so that no loader can hang on /dev/zero, throw on a folder or run
// out of memory on a huge file.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace Platform {

// Larger than any scene, prefab, asset or timeline we write by a wide margin.
inline constexpr std::size_t MaxTextFileBytes = 16u * 1024u * 1024u;

// The whole file, or nothing with `error` set to why ("no such file",
// "a folder, not a file", "larger than 16 MiB", ...). The reason does
// not repeat the path: callers name the file in their own message form.
std::optional<std::string> ReadTextFile(const std::filesystem::path& file, std::string& error,
                                        std::size_t maxBytes = MaxTextFileBytes);

}  // namespace Platform
