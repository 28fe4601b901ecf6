#include "app/SignalStop.h"

#include <csignal>

namespace marlo {

namespace {
// A signal handler may only set a flag of this type; it belongs to the process, not to a run.
volatile std::sig_atomic_t g_caught = 0;

void onSignal(int signal) {
    g_caught = signal;
}
}  // namespace

void SignalStop::install() {
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

int SignalStop::caught() {
    return g_caught;
}

const char* SignalStop::name(int signal) {
    return signal == SIGINT ? "SIGINT" : "SIGTERM";
}

}  // namespace marlo
