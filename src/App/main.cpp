#include <cstdlib>
#include <iostream>
#include <string_view>
#include <vector>

#include "App/CommandLine.h"
#include "App/GameApp.h"

#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>

// Under the leak checker a window run reports what the system's libraries keep
// for the life of the process: the session bus library's read buffer and the
// once-only state of Mesa's software driver, which is held loaded so that its
// leaks still carry its name at exit. Nothing of the game's own is suppressed.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n"
           "leak:swrast_dri.so\n";
}

namespace {
const bool g_DriverHeld = dlopen("/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so", RTLD_LAZY | RTLD_NODELETE) != nullptr;
}  // namespace
#endif

int main(int argc, char** argv) {
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    const Brindle::ParsedCommandLine parsed = Brindle::CommandLine::Parse(arguments, std::getenv);
    if (!parsed.options) {
        std::cerr << "brindle: " << parsed.error << "\n";
        return 2;
    }
    if (parsed.options->help) {
        std::cout << Brindle::CommandLine::HelpText();
        return 0;
    }
    return Brindle::GameApp(*parsed.options, std::cout, std::cerr).Run();
}
