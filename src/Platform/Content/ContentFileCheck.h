#pragma once
// The content check's second half: the files that content names but that
// are not content files (pictures, sounds, fonts), and the meshes that
// renderers name, each read as a window run would read it, so that "content
// ok" means a player meets none of them broken:
//   - every Texture's picture decodes, within the budget of all of them;
//   - every AudioClip's sound file decodes, within the longest sound;
//   - the default font and every Font asset's file is a face with a glyph
//     for every character of the text tables and the digits;
//   - every mesh a renderer names loads, and each scene's renderers name
//     meshes of at most Mesh::MaxSceneTriangles together.
// The decoders belong to the renderer and the sound device (libraries this
// part of the engine does not link), so the caller hands them in; they are
// the very functions a window run reads through.

#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "Platform/Content/ContentLibrary.h"

namespace Platform {

class Engine;

struct ContentFileReaders {
    // Each returns false with `error` saying why the game could not use the file.
    // Pictures are counted against one budget across calls.
    std::function<bool(const std::filesystem::path& file, std::string& error)> picture;
    std::function<bool(const std::filesystem::path& file, std::string& error)> sound;
    // `needed`: UTF-8 text whose every character the face must have.
    std::function<bool(const std::filesystem::path& file, std::string_view needed, std::string& error)> font;
};

// ContentLibrary::CheckAll (with the scenes the game's code loads by name,
// which the game hands in: the engine knows none of them), then the files
// above: the first error (one line naming the file), or nothing when a
// player can use everything.
std::optional<std::string> CheckContent(Engine& engine, std::string_view firstScene, const ContentFileReaders& readers,
                                        std::span<const SceneLoadedByCode> loadedByCode = {});

}  // namespace Platform
