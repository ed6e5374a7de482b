#include "App/StopSignal.h"

#include <csignal>

namespace Brindle {

namespace {
volatile std::sig_atomic_t g_StopRequested = 0;

void RequestStop(int) { g_StopRequested = 1; }
}  // namespace

void StopSignal::Install() {
    std::signal(SIGINT, RequestStop);
    std::signal(SIGTERM, RequestStop);
}

bool StopSignal::Requested() { return g_StopRequested != 0; }

}  // namespace Brindle
