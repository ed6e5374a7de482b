#pragma once
// Ctrl+C (SIGINT) and SIGTERM end a run in an orderly way: the run loop sees
// the request at the next frame and quits as if the game had asked, so the
// preferences are flushed. Installed once per process by the run.

namespace Brindle {

class StopSignal {
public:
    // Catches SIGINT and SIGTERM from now on.
    static void Install();
    static bool Requested();
};

}  // namespace Brindle
