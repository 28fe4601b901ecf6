#include "platform/sdl/Picture.h"

#include <algorithm>
#include <cstdint>

namespace platform {

namespace {

// Below this a cut texture saves too little to be worth a second shape of picture.
constexpr int64_t LEAST_SAVED_BYTES = 64 * 1024;
constexpr int ALPHA = 3;

// Whether every pixel of the row is fully opaque; a plain loop the compiler vectorises.
bool rowOpaque(const uint8_t* row, int width) {
    unsigned all = 255;
    for (int x = 0; x < width; ++x)
        all &= row[x * 4 + ALPHA];
    return all == 255;
}

}  // namespace

// Row by row from both ends, so a picture's transparent margins are all that is searched, and
// whether it is opaque only until a pixel says it is not.
Picture Picture::of(SDL_Texture* texture, const SDL_Surface& rgba) {
    Picture p{texture, rgba.w, rgba.h, {}, true, {0, 0, rgba.w, rgba.h}};
    int left = rgba.w, right = -1, top = -1, bottom = -1;
    for (int y = 0; y < rgba.h; ++y) {
        const auto* row = static_cast<const uint8_t*>(rgba.pixels) + y * rgba.pitch;
        int first = 0;
        while (first < rgba.w && row[first * 4 + ALPHA] == 0)
            ++first;
        if (first == rgba.w) {
            p.opaque = false;
            continue;
        }
        int last = rgba.w - 1;
        while (row[last * 4 + ALPHA] == 0)
            --last;
        left = std::min(left, first);
        right = std::max(right, last);
        if (top < 0) top = y;
        bottom = y;
        p.opaque = p.opaque && rowOpaque(row, rgba.w);
    }
    if (right >= left) p.content = {left, top, right - left + 1, bottom - top + 1};
    return p;
}

SDL_Rect Picture::partToHold() const {
    const SDL_Rect whole{0, 0, width, height};
    if (content.w <= 0 || content.h <= 0) return whole;
    int left = std::max(0, content.x - 1), top = std::max(0, content.y - 1);
    int right = std::min(width, content.x + content.w + 1),
        bottom = std::min(height, content.y + content.h + 1);
    SDL_Rect part{left, top, right - left, bottom - top};
    int64_t saved = (int64_t{width} * height - int64_t{part.w} * part.h) * 4;
    return saved >= LEAST_SAVED_BYTES ? part : whole;
}

SDL_FRect Picture::heldIn(const SDL_FRect& box, int flip) const {
    float sx = box.w / static_cast<float>(width), sy = box.h / static_cast<float>(height);
    int x = flip & SDL_FLIP_HORIZONTAL ? width - held.x - held.w : held.x;
    int y = flip & SDL_FLIP_VERTICAL ? height - held.y - held.h : held.y;
    return {box.x + static_cast<float>(x) * sx, box.y + static_cast<float>(y) * sy,
            static_cast<float>(held.w) * sx, static_cast<float>(held.h) * sy};
}

}  // namespace platform
