#pragma once
// The built `brindle` run as a child process, its output captured, as a
// player or a script would start it. Spawned directly (no shell), so the
// arguments reach the game exactly as written.

#include <sys/types.h>

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

namespace BrindleTest {

struct ProcessResult {
    // The exit code; -N when the process was ended by signal N.
    int exitCode = -1;
    std::string out;
    std::string err;
};

class BrindleProcess {
public:
    // The variables of this process, to pass on with changes.
    static std::vector<std::string> CurrentEnvironment();

    explicit BrindleProcess(const std::vector<std::string>& arguments);
    BrindleProcess(const std::vector<std::string>& arguments, const std::vector<std::string>& environment);
    // A child still running here is killed: a failed test leaves nothing behind.
    ~BrindleProcess();
    BrindleProcess(const BrindleProcess&) = delete;
    BrindleProcess& operator=(const BrindleProcess&) = delete;

    // Reads stderr until it holds `fragment`; false when the child ended or
    // the limit passed first.
    bool WaitForError(std::string_view fragment, std::chrono::seconds limit = std::chrono::seconds(120));
    void Signal(int signal) const;
    // The child's process id while it runs, for reading /proc about it.
    pid_t Pid() const { return m_Pid; }
    // Stops reading standard output, as `| head -c 0` would: the child's next write finds no reader.
    void CloseOutput();
    // Everything it printed, once it has ended. A child that hangs past the
    // limit is killed (its result then says so).
    ProcessResult Wait(std::chrono::seconds limit = std::chrono::seconds(300));

private:
    // One poll of both pipes; false when both are closed.
    bool ReadSome(int timeoutMs);

    pid_t m_Pid = -1;
    int m_OutFd = -1;
    int m_ErrFd = -1;
    ProcessResult m_Result;
};

// Runs brindle to the end with these arguments.
// A run's output split at its line ends.
std::vector<std::string> Lines(const std::string& text);

ProcessResult RunBrindle(const std::vector<std::string>& arguments);
ProcessResult RunBrindle(const std::vector<std::string>& arguments, const std::vector<std::string>& environment);

}  // namespace BrindleTest
