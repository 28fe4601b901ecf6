#pragma once
#include <cstdint>
#include <vector>

namespace platform {

class HandleRemap;

// The generation of every slot of one scene, shared with the handles into it. It outlives the
// scene when a handle does: the scene marks it closed as it dies, and handles then read none.
struct Generations {
    std::vector<uint32_t> ofSlot;
    bool open = true;
    // Set while objects of the scene are being copied: handles copied meanwhile report to it.
    HandleRemap* remap = nullptr;
};

}  // namespace platform
