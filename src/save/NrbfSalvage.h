#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "save/UserItem.h"

// What can still be read of a saved item list the strict reader refused: every item record that
// is there whole, in order, and where the others were. Floats come as they are stored (the
// caller decides what a position that is not finite means). Reads forward only, allocates only
// for records it has read, and never fails.
class NrbfSalvage {
public:
    struct Result {
        std::vector<UserItem> items;
        std::vector<size_t> unreadable;  // positions in the list of the records that were lost
    };

    static Result read(std::span<const uint8_t> bytes);
};
