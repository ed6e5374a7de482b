#pragma once
// A virtual X display of this test's own: Xvfb started on a free display
// number (it picks one and tells us through -displayfd), DISPLAY set to it,
// and the server stopped afterwards. Tests skip, saying why, only when Xvfb
// cannot start. xdotool runs against it with a time limit, so no test hangs.

#include <sys/types.h>

#include <string>

namespace BrindleTest {

class XvfbDisplay {
public:
    XvfbDisplay();
    ~XvfbDisplay();
    XvfbDisplay(const XvfbDisplay&) = delete;
    XvfbDisplay& operator=(const XvfbDisplay&) = delete;

    bool Started() const { return !m_Display.empty(); }
    // Why Xvfb did not start.
    const std::string& Failure() const { return m_Failure; }

    // `xdotool ARGS` on this display, at most 10 s; whether it succeeded.
    bool Xdotool(const std::string& arguments) const;
    // The id of the game's window ("Brindle"), or empty.
    std::string GameWindow() const;

private:
    pid_t m_Server = -1;
    std::string m_Display;
    std::string m_Failure;
};

}  // namespace BrindleTest

// Skips the test, with the reason, when this display did not start.
#define SKIP_WITHOUT_XVFB(display) \
    if (!(display).Started()) GTEST_SKIP() << "Xvfb cannot start: " << (display).Failure()
