#pragma once
// Ctrl+C (SIGINT), SIGTERM and a hang-up (SIGHUP: the terminal closed) end a
// run in an orderly way: the run loop sees the request at the next frame and
// quits as if the game had asked, so the preferences are flushed. A reader
// that goes away (SIGPIPE, as in `brindle ... | head -1`) never ends the run:
// the write fails and the game goes on. Installed once per process by the run.

namespace Brindle {

class StopSignal {
public:
    // Catches SIGINT, SIGTERM and SIGHUP, and ignores SIGPIPE, from now on.
    static void Install();
    static bool Requested();
};

}  // namespace Brindle
