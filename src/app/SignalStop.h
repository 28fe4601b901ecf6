#pragma once

namespace marlo {

// SIGTERM and SIGINT as a request to end a headless run: the driver stops at the next frame and
// the run ends as usual, its saved state written and closed. (SDL would turn them into a quit
// event, which only a window's loop reads.)
class SignalStop {
public:
    // Before SDL starts: SDL leaves a handler that is already there alone.
    static void install();
    // The signal that asked, or 0.
    static int caught();
    // "SIGTERM" or "SIGINT".
    static const char* name(int signal);
};

}  // namespace marlo
