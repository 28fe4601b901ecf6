#include "platform/sdl/MeshRowPainter.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>

namespace platform {

namespace {

// The first pixel whose centre is at or right of x.
int firstFrom(float x) {
    return static_cast<int>(std::ceil(x - 0.5f));
}

}  // namespace

bool MeshRowPainter::draw(const SDL_Surface& picture, const std::vector<MeshRows::Row>& rows,
                          SDL_Color tint) {
    SDL_Rect at = box(rows);
    if (at.w <= 0 || at.h <= 0) return true;
    if (!reserve(at.w, at.h)) return false;
    SDL_Rect part{0, 0, at.w, at.h};
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(scratch_, &part, &pixels, &pitch) != 0) return false;
    for (int r = 0; r < at.h; ++r) {
        auto* out = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(pixels) + r * pitch);
        std::memset(out, 0, static_cast<size_t>(at.w) * 4);
        const MeshRows::Row& row = rows[static_cast<size_t>(at.y + r - rows.front().y)];
        int from = std::max(firstFrom(row.left), at.x), to = std::min(firstFrom(row.right), at.x + at.w);
        if (to > from) fill(out + (from - at.x), from, to - from, picture, row);
    }
    SDL_UnlockTexture(scratch_);
    SDL_SetTextureBlendMode(scratch_, SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(scratch_, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(scratch_, tint.a);
    return SDL_RenderCopy(renderer_, scratch_, &part, &at) == 0;
}

void MeshRowPainter::forget() {
    if (scratch_) SDL_DestroyTexture(scratch_);
    scratch_ = nullptr;
    width_ = height_ = 0;
}

// What the rows cover within the clip rectangle.
SDL_Rect MeshRowPainter::box(const std::vector<MeshRows::Row>& rows) const {
    if (rows.empty()) return {};
    int left = INT_MAX, right = INT_MIN;
    for (const MeshRows::Row& row : rows) {
        left = std::min(left, firstFrom(row.left));
        right = std::max(right, firstFrom(row.right));
    }
    SDL_Rect covered{left, rows.front().y, right - left, rows.back().y + 1 - rows.front().y}, clip{}, out{};
    SDL_RenderGetClipRect(renderer_, &clip);
    if (SDL_RectEmpty(&clip)) {
        clip = {0, 0, 0, 0};
        SDL_GetRendererOutputSize(renderer_, &clip.w, &clip.h);
    }
    return SDL_IntersectRect(&covered, &clip, &out) ? out : SDL_Rect{};
}

bool MeshRowPainter::reserve(int width, int height) {
    if (scratch_ && width <= width_ && height <= height_) return true;
    forget();
    width_ = std::max(width, width_);
    height_ = std::max(height, height_);
    scratch_ =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, width_, height_);
    return scratch_ != nullptr;
}

// count pixels of a row from screen column left on, each the picture's pixel under its centre. A
// row within a pixel of the picture's width is copied as it is, centred where it lands, as a
// sprite within a pixel of its box is.
void MeshRowPainter::fill(uint32_t* out, int left, int count, const SDL_Surface& picture,
                          const MeshRows::Row& row) {
    const auto* in = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(picture.pixels) +
                                                       row.source * picture.pitch);
    const int width = picture.w;
    const double span = row.right - row.left, read = (row.uRight - row.uLeft) * static_cast<double>(width);
    if (read > 0 && std::fabs(span - read) < 1) {
        int shift = static_cast<int>(std::floor(0.5 + row.uLeft * width - row.left + (read - span) / 2));
        int from = std::clamp(left + shift, 0, width), to = std::clamp(left + count + shift, 0, width);
        if (to > from)
            std::memcpy(out + (from - shift - left), in + from, static_cast<size_t>(to - from) * 4);
        return;
    }
    // Fixed point with 16 bits of fraction: exact enough across any row, and each pixel's read
    // depends on its column alone.
    const double step = read / span, base = row.uLeft * width + (0.5 - row.left) * step;
    const int64_t perColumn = std::llround(step * 65536), start = std::llround(base * 65536);
    for (int i = 0; i < count; ++i) {
        auto x = static_cast<int>((start + static_cast<int64_t>(left + i) * perColumn) >> 16);
        out[i] = in[std::clamp(x, 0, width - 1)];
    }
}

}  // namespace platform
