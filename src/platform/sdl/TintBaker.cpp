/*
 * Tracks, for each pair of picture and colour, when its unbroken run of frames began and when it
 * was last drawn.
 */
#include "platform/sdl/TintBaker.h"

#include <iterator>

namespace platform {

namespace {
constexpr uint64_t FORGET_AFTER = 120;
}  // namespace

bool TintBaker::steady(const std::string& picture, uint32_t rgb, uint64_t frame) {
    auto [it, added] = seen_.try_emplace(std::to_string(rgb) + "|" + picture, Seen{frame, frame});
    Seen& seen = it->second;
    // Another draw in the same frame keeps the run, a skipped frame restarts it. Drawn from frame
    // 10 on, a pair turns steady in frame 40.
    if (frame > seen.last + 1) seen.since = frame;
    seen.last = frame;
    return frame - seen.since >= STEADY_FRAMES;
}

void TintBaker::endFrame(uint64_t frame) {
    if (frame % FORGET_AFTER != 0) return;
    for (auto it = seen_.begin(); it != seen_.end();)
        it = frame - it->second.last > FORGET_AFTER ? seen_.erase(it) : std::next(it);
}

}  // namespace platform
