#include "platform/sdl/Picture.h"

#include <algorithm>
#include <cstdint>

namespace platform {

namespace {

// Below this a cut texture saves too little to be worth a second shape of picture.
constexpr int64_t LEAST_SAVED_BYTES = 64 * 1024;

}  // namespace

Picture Picture::of(SDL_Texture* texture, const SDL_Surface& rgba) {
    Picture p{texture, rgba.w, rgba.h, {}, true, {0, 0, rgba.w, rgba.h}};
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
