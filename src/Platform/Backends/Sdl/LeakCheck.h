#pragma once
// Under the leak checker: what the system's libraries keep for the life of
// the process when SDL opens a window is theirs, not ours. The session bus
// library keeps its read buffer, and Mesa's software driver allocates
// once-only state. The driver is held loaded here so that its leaks still
// carry its name when the check runs at exit (Mesa unloads it with the
// context). Nothing of the game's own is suppressed.
//
// The checker is also told not to follow the threads' dynamic TLS blocks
// through __tls_get_addr: with this system's C library it misreads a
// thread's block list once the list has been regrown, and then stops the
// process at exit scanning an address that is no block ("Tracer caught
// signal 11"), depending on where things happen to lie in memory. No block
// of dynamic TLS holds the only pointer to anything: the suite reports no
// leak without them.
//
// Included by exactly one file of each program that opens a window (the
// game's main, the tests), since it defines the checker's hook.

// GCC says so with __SANITIZE_ADDRESS__, clang through __has_feature.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define BRINDLE_LEAK_CHECK 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(BRINDLE_LEAK_CHECK)
#include <dlfcn.h>

extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }

extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n"
           "leak:swrast_dri.so\n";
}

namespace {
const bool g_DriverHeld = dlopen("/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so", RTLD_LAZY | RTLD_NODELETE) != nullptr;
}  // namespace
#endif
