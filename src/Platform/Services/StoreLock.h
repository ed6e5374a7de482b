#pragma once
// One game at a time on a progress store. Two games saving into one store
// each keep their own coins and level in memory and the last to save wins,
// so the other's progress is lost: a game holds the store's lock for its
// whole run, and a second game finds it held and does not start.
//
// The lock is the system's own (flock on "<store>.lock" beside it): it goes
// with the process, so a game that was killed or crashed never blocks the
// next one, and nothing stale is ever left to clean up.

#include <filesystem>

namespace Platform {

class StoreLock {
public:
    enum class State {
        Held,           // this game has the store
        HeldElsewhere,  // another game is playing on it
        Unavailable,    // no lock can be had there (no folder, a read-only disk): the store reports its own trouble
    };

    // Takes the lock of the store at `storeFile`, making its folder when needed.
    explicit StoreLock(const std::filesystem::path& storeFile);
    ~StoreLock();
    StoreLock(const StoreLock&) = delete;
    StoreLock& operator=(const StoreLock&) = delete;

    State GetState() const { return m_State; }

private:
    int m_Descriptor = -1;
    State m_State = State::Unavailable;
};

}  // namespace Platform
