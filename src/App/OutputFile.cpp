#include "App/OutputFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace Brindle {

namespace {

namespace fs = std::filesystem;

// As many as the system itself follows before it gives up.
constexpr int MostLinksFollowed = 40;

enum class TargetKind {
    NewFile,    // not there yet: made through the temporary file
    Replaced,   // a regular file: replaced through the temporary file
    InPlace,    // a device or a pipe, opened and written as it is
    OwnStream,  // this process's own standard output or error
    Refused,
};

struct Target {
    TargetKind kind = TargetKind::Refused;
    // The file itself, links followed, for NewFile and Replaced.
    fs::path path;
    int stream = -1;
    std::string problem;
};

Target RefusedTarget(std::string problem) { return Target{TargetKind::Refused, {}, -1, std::move(problem)}; }

// The standard stream (1 or 2) that is `status`'s file, or -1.
int OwnStreamOf(const struct stat& status) {
    for (const int stream : {STDOUT_FILENO, STDERR_FILENO}) {
        struct stat open {};
        if (::fstat(stream, &open) == 0 && open.st_dev == status.st_dev && open.st_ino == status.st_ino) return stream;
    }
    return -1;
}

Target ExistingTarget(const fs::path& file, const struct stat& status) {
    if (S_ISREG(status.st_mode)) {
        if (const int stream = OwnStreamOf(status); stream >= 0) return Target{TargetKind::OwnStream, {}, stream, {}};
        std::error_code error;
        fs::path real = fs::canonical(file, error);
        if (error) return RefusedTarget(error.message());
        return Target{TargetKind::Replaced, std::move(real), -1, {}};
    }
    if (S_ISCHR(status.st_mode) || S_ISBLK(status.st_mode) || S_ISFIFO(status.st_mode))
        return Target{TargetKind::InPlace, file, -1, {}};
    if (S_ISDIR(status.st_mode)) return RefusedTarget("a folder, not a file");
    if (S_ISSOCK(status.st_mode)) return RefusedTarget("a socket, not a file");
    return RefusedTarget("not a file, a device or a pipe");
}

// A name that is not there yet, or a link to one: the file a write would make.
Target NewTarget(const fs::path& file) {
    fs::path path = file;
    for (int links = 0;; ++links) {
        struct stat status {};
        if (::lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) break;
        if (links == MostLinksFollowed) return RefusedTarget("too many levels of symbolic links");
        std::error_code error;
        const fs::path next = fs::read_symlink(path, error);
        if (error) return RefusedTarget(error.message());
        path = next.is_absolute() ? next : path.parent_path() / next;
    }
    const fs::path folder = path.parent_path().empty() ? fs::path(".") : path.parent_path();
    struct stat status {};
    if (::stat(folder.c_str(), &status) != 0 || !S_ISDIR(status.st_mode))
        return RefusedTarget("no such folder " + folder.string());
    std::error_code error;
    fs::path whole = fs::weakly_canonical(fs::absolute(path, error), error);
    if (error) return RefusedTarget(error.message());
    return Target{TargetKind::NewFile, std::move(whole), -1, {}};
}

Target Resolve(const fs::path& file) {
    struct stat status {};
    if (::stat(file.c_str(), &status) == 0) return ExistingTarget(file, status);
    if (errno != ENOENT) return RefusedTarget(std::strerror(errno));
    return NewTarget(file);
}

// Closes the descriptor on every way out.
class Descriptor {
public:
    explicit Descriptor(int descriptor) : m_Descriptor(descriptor) {}
    ~Descriptor() {
        if (m_Descriptor >= 0) ::close(m_Descriptor);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return m_Descriptor; }
    // Closes it now; false when the close reports a failed write.
    bool Close() {
        const int descriptor = m_Descriptor;
        m_Descriptor = -1;
        return ::close(descriptor) == 0;
    }

private:
    int m_Descriptor;
};

std::string WriteFailure(int code) {
    if (code == ENOSPC || code == EDQUOT) return "the disk is full";
    return std::strerror(code);
}

bool WriteAll(int descriptor, std::string_view bytes, std::string& error) {
    while (!bytes.empty()) {
        const ssize_t wrote = ::write(descriptor, bytes.data(), bytes.size());
        if (wrote < 0 && errno == EINTR) continue;
        if (wrote <= 0) {
            error = WriteFailure(wrote < 0 ? errno : ENOSPC);
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(wrote));
    }
    return true;
}

bool WriteInPlace(const fs::path& file, std::string_view bytes, std::string& error) {
    Descriptor out(::open(file.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY));
    if (out.Get() < 0) {
        error = std::strerror(errno);
        return false;
    }
    if (!WriteAll(out.Get(), bytes, error)) return false;
    if (out.Close()) return true;
    error = WriteFailure(errno);
    return false;
}

// On the disk before the name moves: a crash leaves the old file or the new one, whole.
bool Fill(int descriptor, std::string_view bytes, std::string& error) {
    if (!WriteAll(descriptor, bytes, error)) return false;
    if (::fsync(descriptor) == 0) return true;
    error = WriteFailure(errno);
    return false;
}

// The process id keeps two runs writing the same file from sharing a temporary one.
bool WriteThroughTemporary(const Target& target, std::string_view bytes, std::string& error) {
    fs::path temporary = target.path;
    temporary += ".part-" + std::to_string(::getpid());
    // A file that was there keeps who may read it.
    struct stat old {};
    const mode_t mode = target.kind == TargetKind::Replaced && ::stat(target.path.c_str(), &old) == 0
                            ? static_cast<mode_t>(old.st_mode & 07777)
                            : 0666;
    Descriptor out(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode));
    if (out.Get() < 0) {
        error = std::strerror(errno);
        return false;
    }
    if (target.kind == TargetKind::Replaced) ::fchmod(out.Get(), mode);
    bool filled = Fill(out.Get(), bytes, error);
    if (!out.Close() && filled) {
        error = WriteFailure(errno);
        filled = false;
    }
    if (filled) {
        std::error_code renamed;
        fs::rename(temporary, target.path, renamed);
        if (!renamed) return true;
        error = renamed.message();
    }
    std::error_code ignored;
    fs::remove(temporary, ignored);
    return false;
}

// What two names are compared by: the file's device and node when it is
// there, else the whole path it would be made at.
struct Identity {
    bool exists = false;
    dev_t device = 0;
    ino_t node = 0;
    fs::path path;
};

Identity IdentityOf(const fs::path& file) {
    struct stat status {};
    if (::stat(file.c_str(), &status) == 0) return Identity{true, status.st_dev, status.st_ino, {}};
    const Target target = NewTarget(file);
    if (target.kind == TargetKind::NewFile) return Identity{false, 0, 0, target.path};
    std::error_code ignored;
    return Identity{false, 0, 0, fs::weakly_canonical(fs::absolute(file, ignored), ignored)};
}

}  // namespace

std::optional<std::string> OutputFile::Problem(const fs::path& file) {
    const Target target = Resolve(file);
    if (target.kind == TargetKind::Refused) return target.problem;
    return std::nullopt;
}

bool OutputFile::Write(const fs::path& file, std::string_view bytes, std::string& error) {
    const Target target = Resolve(file);
    switch (target.kind) {
        case TargetKind::Refused:
            error = target.problem;
            return false;
        case TargetKind::OwnStream:
            return WriteAll(target.stream, bytes, error);
        case TargetKind::InPlace:
            return WriteInPlace(file, bytes, error);
        case TargetKind::NewFile:
        case TargetKind::Replaced:
            break;
    }
    return WriteThroughTemporary(target, bytes, error);
}

bool OutputFile::SameFile(const fs::path& a, const fs::path& b) {
    const Identity first = IdentityOf(a);
    const Identity second = IdentityOf(b);
    if (first.exists != second.exists) return false;
    if (first.exists) return first.device == second.device && first.node == second.node;
    return first.path == second.path;
}

}  // namespace Brindle
