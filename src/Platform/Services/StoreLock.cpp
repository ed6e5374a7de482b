/*
 * Takes an exclusive flock without waiting and keeps it by holding the descriptor open until
 * destruction.
 */
#include "Platform/Services/StoreLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace Platform {

StoreLock::StoreLock(const std::filesystem::path& storeFile) {
    // A folder that could not be made shows up below: the open fails and the state stays
    // Unavailable.
    std::error_code ignored;
    if (storeFile.has_parent_path()) std::filesystem::create_directories(storeFile.parent_path(), ignored);
    std::filesystem::path lockFile = storeFile;
    lockFile += ".lock";
    m_Descriptor = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (m_Descriptor < 0) return;
    int locked = 0;
    do {
        locked = ::flock(m_Descriptor, LOCK_EX | LOCK_NB);
    } while (locked != 0 && errno == EINTR);
    if (locked == 0) {
        m_State = State::Held;
        return;
    }
    // Must read errno before close, which may overwrite it.
    if (errno == EWOULDBLOCK) m_State = State::HeldElsewhere;
    ::close(m_Descriptor);
    m_Descriptor = -1;
}

StoreLock::~StoreLock() {
    if (m_Descriptor >= 0) ::close(m_Descriptor);
}

}  // namespace Platform
