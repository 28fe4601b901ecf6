/*
 * Scans a surface's alpha bytes once to find the box around its visible pixels and whether all are
 * opaque.
 */
#include "platform/sdl/Picture.h"

#include <algorithm>
#include <cstdint>

namespace platform {

Picture Picture::of(SDL_Texture* texture, const SDL_Surface& rgba) {
    Picture p{texture, rgba.w, rgba.h, {}, true};
    // The box starts inside out, so the first visible pixel sets all four sides; with none, right
    // stays -1 and content stays empty.
    int left = rgba.w, right = -1, top = rgba.h, bottom = -1;
    for (int y = 0; y < rgba.h; ++y) {
        const auto* row = static_cast<const uint8_t*>(rgba.pixels) + y * rgba.pitch;
        for (int x = 0; x < rgba.w; ++x) {
            uint8_t alpha = row[x * 4 + 3];
            p.opaque = p.opaque && alpha == 255;
            if (alpha == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right >= left) p.content = {left, top, right - left + 1, bottom - top + 1};
    return p;
}

}  // namespace platform
