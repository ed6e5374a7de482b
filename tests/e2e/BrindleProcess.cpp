/*
 * Starts the brindle binary with its stdout and stderr each on a pipe, and gathers both texts and
 * the exit code into one result. The constructor spawns the child and keeps the read ends.
 * ReadSome moves whatever is ready into m_Result, and WaitForError and Wait both work by calling
 * it, so text read while looking for a fragment is still in the final result. Wait reaps the child
 * and clears m_Pid, after which Signal and the destructor send nothing.
 */
#include "e2e/BrindleProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <initializer_list>
#include <sstream>
#include <stdexcept>

extern char** environ;

namespace BrindleTest {

namespace {

// The pointers lead into `strings`, so the caller keeps that vector alive and unchanged while they
// are in use. The null at the end is how exec finds the end of a list.
std::vector<char*> PointersTo(const std::vector<std::string>& strings) {
    std::vector<char*> pointers;
    for (const std::string& text : strings) pointers.push_back(const_cast<char*>(text.c_str()));
    pointers.push_back(nullptr);
    return pointers;
}

// Close-on-exec keeps these descriptors out of the child. It gets only the copies made by dup2 at
// 1 and 2, which do not carry the flag.
void MakePipe(std::array<int, 2>& ends) {
    if (pipe2(ends.data(), O_CLOEXEC) != 0) throw std::runtime_error(std::string("pipe: ") + std::strerror(errno));
}

// An exit with 1 gives 1, and an end by SIGKILL gives -9, so the sign tells the two apart.
int ExitCodeOf(int status) {
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    if (WIFSIGNALED(status)) return -WTERMSIG(status);
    return -1;
}

}  // namespace

std::vector<std::string> BrindleProcess::CurrentEnvironment() {
    std::vector<std::string> variables;
    for (char** variable = environ; *variable; ++variable) variables.emplace_back(*variable);
    return variables;
}

BrindleProcess::BrindleProcess(const std::vector<std::string>& arguments)
    : BrindleProcess(arguments, CurrentEnvironment()) {}

BrindleProcess::BrindleProcess(const std::vector<std::string>& arguments, const std::vector<std::string>& environment) {
    std::array<int, 2> out{};
    std::array<int, 2> err{};
    MakePipe(out);
    MakePipe(err);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Standard input is empty: a read in the child meets the end of file at once instead of
    // waiting on the test's terminal.
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_adddup2(&actions, err[1], 2);
    // As a shell starts it: signals this test process ignores are not ignored there.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t defaults;
    sigemptyset(&defaults);
    for (const int signal : {SIGPIPE, SIGHUP, SIGINT, SIGTERM}) sigaddset(&defaults, signal);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);

    std::vector<std::string> argv{BRINDLE_BINARY};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    const std::vector<char*> argvPointers = PointersTo(argv);
    const std::vector<char*> envPointers = PointersTo(environment);
    // posix_spawn returns its error number rather than setting errno, so the message below is made
    // from `failed`.
    const int failed =
        posix_spawn(&m_Pid, BRINDLE_BINARY, &actions, &attributes, argvPointers.data(), envPointers.data());
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    // The write ends must be closed here. While this process held one, its pipe would never report
    // an end, and ReadSome would go on returning true.
    close(out[1]);
    close(err[1]);
    m_OutFd = out[0];
    m_ErrFd = err[0];
    if (failed != 0) {
        m_Pid = -1;
        throw std::runtime_error(std::string("cannot start " BRINDLE_BINARY ": ") + std::strerror(failed));
    }
}

// The waitpid after the kill reaps the child, so no zombie is left.
BrindleProcess::~BrindleProcess() {
    if (m_Pid > 0) {
        kill(m_Pid, SIGKILL);
        waitpid(m_Pid, nullptr, 0);
    }
    if (m_OutFd >= 0) close(m_OutFd);
    if (m_ErrFd >= 0) close(m_ErrFd);
}

bool BrindleProcess::ReadSome(int timeoutMs) {
    // A closed pipe stays in the list as -1: poll skips negative descriptors and leaves their
    // revents at 0.
    std::array<pollfd, 2> fds{pollfd{m_OutFd, POLLIN, 0}, pollfd{m_ErrFd, POLLIN, 0}};
    std::array<std::string*, 2> sinks{&m_Result.out, &m_Result.err};
    std::array<int*, 2> owners{&m_OutFd, &m_ErrFd};
    if (m_OutFd < 0 && m_ErrFd < 0) return false;
    // An interrupted poll leaves every revents at 0, so the loop below reads nothing and the
    // caller simply tries again.
    if (poll(fds.data(), fds.size(), timeoutMs) < 0 && errno != EINTR) return false;
    for (std::size_t i = 0; i < fds.size(); ++i) {
        // A hang-up can come with text still in the pipe, so it leads to a read as well. Only a
        // read of 0 bytes, or a real error, closes the pipe.
        if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
        std::array<char, 4096> buffer{};
        const ssize_t got = read(fds[i].fd, buffer.data(), buffer.size());
        if (got > 0) {
            sinks[i]->append(buffer.data(), static_cast<std::size_t>(got));
        } else if (got == 0 || errno != EINTR) {
            close(fds[i].fd);
            *owners[i] = -1;
        }
    }
    // A timeout without any text also gives true: the answer tells whether a pipe is open, not
    // whether something was read.
    return m_OutFd >= 0 || m_ErrFd >= 0;
}

// Text already collected is searched before any reading. The short polls of 100 ms let the
// deadline be checked even when the child is silent.
bool BrindleProcess::WaitForError(std::string_view fragment, std::chrono::seconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (m_Result.err.find(fragment) == std::string::npos) {
        if (std::chrono::steady_clock::now() > deadline || !ReadSome(100)) return false;
    }
    return true;
}

void BrindleProcess::CloseOutput() {
    if (m_OutFd >= 0) close(m_OutFd);
    m_OutFd = -1;
}

void BrindleProcess::Signal(int signal) const {
    if (m_Pid > 0) kill(m_Pid, signal);
}

// Reads to the end before reaping: a child blocked on a full pipe would never exit if waitpid came
// first. A child killed at the limit is reaped by the same waitpid.
ProcessResult BrindleProcess::Wait(std::chrono::seconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (ReadSome(100)) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(m_Pid, SIGKILL);
            m_Result.err += "\n[test] brindle did not end in time and was killed\n";
            break;
        }
    }
    int status = 0;
    if (m_Pid > 0 && waitpid(m_Pid, &status, 0) == m_Pid) m_Result.exitCode = ExitCodeOf(status);
    m_Pid = -1;
    return m_Result;
}

// The last line end adds no empty line: "a\nb\n" gives two lines, and an empty text gives none.
// Empty lines in between are kept.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

ProcessResult RunBrindle(const std::vector<std::string>& arguments) { return BrindleProcess(arguments).Wait(); }

ProcessResult RunBrindle(const std::vector<std::string>& arguments, const std::vector<std::string>& environment) {
    return BrindleProcess(arguments, environment).Wait();
}

}  // namespace BrindleTest
