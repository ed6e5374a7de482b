/*
 * Reads a whole regular file into a string, up to a size limit, or returns nothing and puts the
 * reason in `error`. The file is opened first and its kind and size are then taken from the
 * descriptor, so the checks concern the very file that is read, even if the path is replaced
 * meanwhile.
 */
#include "Platform/Core/FileText.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>

namespace Platform {

namespace {

// Closes the descriptor on every way out.
class OpenFile {
public:
    explicit OpenFile(int descriptor) : m_Descriptor(descriptor) {}
    ~OpenFile() {
        // A failed open leaves -1 here, which must not be closed.
        if (m_Descriptor >= 0) ::close(m_Descriptor);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    int Descriptor() const { return m_Descriptor; }

private:
    int m_Descriptor;
};

std::string SizeText(std::size_t bytes) {
    // 2097152 gives "2 MiB", while 1500000 stays "1500000 bytes".
    if (bytes % (1024u * 1024u) == 0) return std::to_string(bytes / (1024u * 1024u)) + " MiB";
    return std::to_string(bytes) + " bytes";
}

std::string KindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder, not a file";
    if (S_ISFIFO(mode)) return "a pipe, not a file";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device, not a file";
    if (S_ISSOCK(mode)) return "a socket, not a file";
    return "not a regular file";
}

std::string OpenFailure(int code) {
    // ENOTDIR means that a part of the path before the last is not a folder, so the file cannot
    // exist either.
    if (code == ENOENT || code == ENOTDIR) return "no such file";
    if (code == EACCES) return "permission denied";
    return std::string("cannot open: ") + std::strerror(code);
}

}  // namespace

std::optional<std::string> ReadTextFile(const std::filesystem::path& file, std::string& error, std::size_t maxBytes) {
    // Non-blocking, so that opening a pipe with no writer cannot hang the
    // game before the kind check below refuses it.
    const OpenFile opened(::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (opened.Descriptor() < 0) {
        error = OpenFailure(errno);
        return std::nullopt;
    }
    struct stat status {};
    if (::fstat(opened.Descriptor(), &status) != 0) {
        error = std::string("cannot read: ") + std::strerror(errno);
        return std::nullopt;
    }
    if (!S_ISREG(status.st_mode)) {
        error = KindOf(status.st_mode);
        return std::nullopt;
    }
    if (static_cast<unsigned long long>(status.st_size) > maxBytes) {
        error = "larger than " + SizeText(maxBytes);
        return std::nullopt;
    }
    std::string text(static_cast<std::size_t>(status.st_size), '\0');
    std::size_t filled = 0;
    // The file may grow while we read: read on to its end, but never hold
    // more than one block past the limit.
    while (true) {
        // A full buffer does not show that the file has ended; only a read that returns 0 does,
        // and it needs room. A 10-byte file fills 10, grows the buffer to 4106, reads 0 and is cut
        // back to 10.
        if (filled == text.size()) {
            if (text.size() > maxBytes) {
                error = "larger than " + SizeText(maxBytes);
                return std::nullopt;
            }
            text.resize(text.size() + 4096);
        }
        const ssize_t got = ::read(opened.Descriptor(), text.data() + filled, text.size() - filled);
        if (got < 0) {
            // A signal interrupted the read before it got anything; the same read is tried again.
            if (errno == EINTR) continue;
            error = std::string("cannot read: ") + std::strerror(errno);
            return std::nullopt;
        }
        if (got == 0) break;
        filled += static_cast<std::size_t>(got);
    }
    // Catches growth that fitted in the last block. With a limit of 100, a file that grows from
    // 100 to 150 bytes fills 150 of 4196 and is refused here.
    if (filled > maxBytes) {
        error = "larger than " + SizeText(maxBytes);
        return std::nullopt;
    }
    text.resize(filled);
    return text;
}

}  // namespace Platform
