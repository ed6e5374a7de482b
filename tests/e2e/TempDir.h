#pragma once
// A fresh directory for one test, removed with everything in it afterwards,
// and reading back what a run wrote there.

#include <filesystem>
#include <string>

namespace BrindleTest {

class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Path() const { return m_Path; }
    std::filesystem::path operator/(const std::string& name) const { return m_Path / name; }

private:
    std::filesystem::path m_Path;
};

// What a run left in a file, byte for byte; empty when there is none.
std::string ReadBytes(const std::filesystem::path& file);

}  // namespace BrindleTest
