/*
 * Starts a private X server as a child process, learns its display number through a pipe and runs
 * xdotool against it. The constructor ends with either m_Display or m_Failure set, and the window
 * helpers build their shell commands from m_Display, so they need a successful start. The
 * destructor stops the server and reaps it.
 */
#include "unit/Sdl/XvfbDisplay.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <memory>

namespace BrindleTest {

namespace {
constexpr int StartTimeoutMilliseconds = 10000;

// The display number Xvfb writes to `fd` once it is ready, or empty.
std::string ReadDisplayNumber(int fd) {
    std::string number;
    pollfd ready{fd, POLLIN, 0};
    char c = 0;
    while (poll(&ready, 1, StartTimeoutMilliseconds) > 0 && read(fd, &c, 1) == 1 && c != '\n') number += c;
    return number;
}
}  // namespace

XvfbDisplay::XvfbDisplay() {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) {
        m_Failure = "no pipe";
        return;
    }
    m_Server = fork();
    if (m_Server == 0) {
        close(pipeFds[0]);
        const std::string fd = std::to_string(pipeFds[1]);
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24", "-nolisten", "tcp", "-noreset",
               static_cast<char*>(nullptr));
        // Reached only when execlp fails, as when no Xvfb is on the search path. The child must
        // not return into the test program it was forked from.
        _exit(127);
    }
    // The parent gives up its copy of the write end: if Xvfb dies early, the read then meets end
    // of file at once instead of waiting out the timeout.
    close(pipeFds[1]);
    const std::string number = m_Server > 0 ? ReadDisplayNumber(pipeFds[0]) : std::string();
    close(pipeFds[0]);
    if (number.empty()) {
        m_Failure = m_Server > 0 ? "Xvfb gave no display (is the xvfb package installed?)" : "no fork";
        return;
    }
    m_Display = ":" + number;
    setenv("DISPLAY", m_Display.c_str(), 1);
}

XvfbDisplay::~XvfbDisplay() {
    if (m_Server <= 0) return;
    kill(m_Server, SIGTERM);
    waitpid(m_Server, nullptr, 0);
}

bool XvfbDisplay::Xdotool(const std::string& arguments) const {
    const std::string command = "DISPLAY=" + m_Display + " timeout 10 xdotool " + arguments + " >/dev/null 2>&1";
    return std::system(command.c_str()) == 0;
}

std::string XvfbDisplay::GameWindow() const {
    const std::string command = "DISPLAY=" + m_Display + " timeout 10 xdotool search --name '^Brindle$' 2>/dev/null";
    std::unique_ptr<FILE, int (*)(FILE*)> out(popen(command.c_str(), "r"), pclose);
    if (!out) return {};
    std::array<char, 64> line{};
    if (!fgets(line.data(), static_cast<int>(line.size()), out.get())) return {};
    std::string id = line.data();
    while (!id.empty() && (id.back() == '\n' || id.back() == '\r')) id.pop_back();
    return id;
}

}  // namespace BrindleTest
