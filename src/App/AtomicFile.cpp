/*
 * Writes the text to a temporary file in the target's own folder, closes it, and renames it over
 * the target once the stream reports no error; a failure past the open removes the temporary file
 * and leaves the target as it was.
 */
#include "App/AtomicFile.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <system_error>

namespace Brindle {

bool WriteFileAtomically(const std::filesystem::path& file, std::string_view text, std::string& error) {
    // The process id keeps two runs writing the same file from sharing a temporary one.
    std::filesystem::path temporary = file;
    // "end.txt" is first written as, say, "end.txt.part-4321".
    temporary += ".part-" + std::to_string(::getpid());
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) {
            error = std::strerror(errno);
            return false;
        }
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        // Closing flushes what is still buffered, so a full disk may show only here; a test before
        // the close could miss it.
        out.close();
        if (!out) {
            error = "the write failed (is the disk full?)";
            std::error_code ignored;
            std::filesystem::remove(temporary, ignored);
            return false;
        }
    }
    std::error_code renamed;
    std::filesystem::rename(temporary, file, renamed);
    if (renamed) {
        error = renamed.message();
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        return false;
    }
    return true;
}

}  // namespace Brindle
