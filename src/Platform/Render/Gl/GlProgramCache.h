#pragma once
// Linked programs kept on disk between runs, where the driver offers program
// binaries: a start-up then hands the driver its own program back instead of
// compiling the sources again. One file a program, in a cache folder
// ($XDG_CACHE_HOME/brindle/programs), named after the program and a hash of
// what it was made from: the driver's vendor, renderer and version strings
// and both sources. The file holds that whole text as well, and a checksum
// of the program, so that no other program is ever taken for it.
//
// A kept program that is damaged, made for other sources, or refused by the
// driver (a driver update) is one log line naming the file; the program is
// compiled afresh and kept again. A folder that cannot be written is one
// line, and the game runs on, compiling at every start.

#include <filesystem>
#include <string>
#include <string_view>

namespace Platform {

class Log;

class GlProgramCache {
public:
    static constexpr std::size_t MaxFileBytes = 8u * 1024u * 1024u;

    // $XDG_CACHE_HOME/brindle/programs (an absolute XDG_CACHE_HOME only), else
    // ~/.cache/brindle/programs; empty (nothing kept) when neither is known.
    static std::filesystem::path DefaultFolder();

    // Reads the driver's strings from the current context; an empty folder,
    // or a driver without program binaries, keeps nothing.
    GlProgramCache(Log& log, std::filesystem::path folder);

    bool Keeps() const { return m_Keeps; }
    // A linked program made from the kept copy, or 0 (the caller compiles).
    unsigned Load(std::string_view name, const std::string& vertex, const std::string& fragment);
    // Asks the driver to let a program about to be linked be kept.
    void MarkKeepable(unsigned program) const;
    // Keeps a freshly linked program for the next start.
    void Keep(std::string_view name, unsigned program, const std::string& vertex, const std::string& fragment);
    // Where a program made from these sources is kept.
    std::filesystem::path FileFor(std::string_view name, const std::string& vertex, const std::string& fragment) const;

private:
    std::string Origin(const std::string& vertex, const std::string& fragment) const;
    void Refuse(const std::filesystem::path& file, std::string_view name, const std::string& reason);

    Log& m_Log;
    std::filesystem::path m_Folder;
    std::string m_Driver;
    bool m_Keeps = false;
    bool m_WriteRefused = false;
};

}  // namespace Platform
