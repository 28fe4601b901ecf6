#pragma once
#include <SDL.h>

#include <cstdint>

#include "platform/sdl/Picture.h"

namespace platform {

// A picture drawn faded on a software renderer, with the fade multiplied into its own alpha: SDL
// blends a texture under an alpha modulation by its slowest per-pixel path, several times slower
// than a plain blend, and the tank's lights breathe over half the screen. Beside the texture the
// picture keeps its visible part's own alpha (a byte a pixel) to fade again from.
class FadedPicture {
public:
    // Takes the RGBA32 surface; a picture whose texture can be faded in place, unfaded.
    static Picture make(SDL_Renderer* renderer, SDL_Surface* surface);
    // Fades the picture to alpha (0..255) unless it is so already; false when its texture
    // cannot be written.
    static bool fade(const Picture& picture, uint8_t alpha);
};

}  // namespace platform
