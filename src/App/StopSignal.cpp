/*
 * The handler does nothing but set a flag, which ordinary code polls through Requested.
 */
#include "App/StopSignal.h"

#include <csignal>
#include <initializer_list>

namespace Brindle {

namespace {
// Nothing clears it, so one signal counts until the process ends.
volatile std::sig_atomic_t g_StopRequested = 0;

void RequestStop(int) { g_StopRequested = 1; }
}  // namespace

void StopSignal::Install() {
    for (const int stop : {SIGINT, SIGTERM, SIGHUP}) std::signal(stop, RequestStop);
    std::signal(SIGPIPE, SIG_IGN);
}

bool StopSignal::Requested() { return g_StopRequested != 0; }

}  // namespace Brindle
