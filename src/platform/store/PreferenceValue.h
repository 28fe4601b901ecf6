#pragma once
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace platform {

// Bytes stored under a key by something other than the game (a text is never one).
struct PreferenceBytes {
    std::vector<uint8_t> data;
    bool operator==(const PreferenceBytes&) const = default;
};

// One stored preference as the file holds it: SQLite keeps whole numbers in 64 bits and reals as
// doubles, so a value may lie outside what the game's int or float can hold.
using PreferenceValue = std::variant<int64_t, double, std::string, PreferenceBytes>;

}  // namespace platform
