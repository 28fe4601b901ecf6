#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct SDL_Surface;

namespace platform {

// Encodes a surface as PNG bytes in memory.
class PngMemoryWriter {
public:
    // False with a reason in error.
    static bool encode(SDL_Surface* surface, std::vector<uint8_t>& png, std::string& error);
};

}  // namespace platform
