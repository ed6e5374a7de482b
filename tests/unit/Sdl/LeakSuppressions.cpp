// Under the leak checker: what the system's libraries keep for the life of
// the process when SDL opens a window is theirs, not ours. The session bus
// library keeps its read buffer, and Mesa's software driver allocates
// once-only state. The driver is held loaded here so that its leaks still
// carry its name when the check runs at exit (Mesa unloads it with the
// context). Nothing of the game's own is suppressed.

#include <dlfcn.h>

extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n"
           "leak:swrast_dri.so\n";
}

namespace {
const bool g_DriverHeld = dlopen("/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so", RTLD_LAZY | RTLD_NODELETE) != nullptr;
}  // namespace
