/*
 * Makes a uniquely named directory for each object, deletes its tree on destruction, and reads
 * files back as raw bytes.
 */
#include "e2e/TempDir.h"

#include <stdlib.h>

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace BrindleTest {

TempDir::TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "brindle-e2e-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary directory from " + pattern);
    m_Path = pattern;
}

TempDir::~TempDir() {
    // With an error code a failed removal does not throw, which in a destructor would end the
    // process.
    std::error_code ignored;
    std::filesystem::remove_all(m_Path, ignored);
}

std::string ReadBytes(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

}  // namespace BrindleTest
