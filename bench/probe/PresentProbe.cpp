// Loaded into the windowed game with LD_PRELOAD by bench/footprint.py, so a start can be timed from
// outside: the moment the first frame is presented goes to stderr as "first-frame SECONDS" on the
// monotonic clock. It stands in front of the backend's present call and passes it on.
#include <dlfcn.h>

#include <cstdio>
#include <ctime>

extern "C" void SDL_RenderPresent(void* renderer) {
    using Present = void (*)(void*);
    static auto next = reinterpret_cast<Present>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
    static bool first = true;
    next(renderer);
    if (!first) return;
    first = false;
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    std::fprintf(stderr, "first-frame %ld.%09ld\n", static_cast<long>(now.tv_sec), now.tv_nsec);
}
