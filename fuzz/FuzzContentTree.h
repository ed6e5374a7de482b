#pragma once
// The game's content, copied once per fuzzing process into its scratch
// folder, with one file overwritten by each input. The content library then
// reads that file exactly as the game does, and everything it names (data
// assets, prefabs, the item catalogue) is the real content beside it.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>

namespace Platform {
class Engine;
struct EngineSettings;
class GameObject;
}  // namespace Platform

namespace BrindleFuzz {

class FuzzContentTree {
public:
    // The copy of content/, made on first use.
    static const std::filesystem::path& Root();
    // Writes the input as the file of content path `key` ("scenes/Level_1").
    static void Write(std::string_view key, const std::uint8_t* data, std::size_t size);
    // An engine over the copy, quiet (see FuzzScratchDir::ShowLog), with its
    // preferences in memory.
    static Platform::EngineSettings EngineSettings();
    // Every engine and game type, as the game registers them at start.
    static void RegisterTypes(Platform::Engine& engine);
    // Stops the process when an object below `root` (itself included) was
    // given a position, rotation or scale that is not a finite number: a
    // loader checks every number it reads, and a float cannot hold 1e300.
    static void RequireFiniteTransforms(const Platform::GameObject& root, std::string_view file);
};

}  // namespace BrindleFuzz
