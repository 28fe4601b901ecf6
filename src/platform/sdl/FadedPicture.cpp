#include "platform/sdl/FadedPicture.h"

#include <algorithm>
#include <cstdint>

namespace platform {

namespace {

// The texture remembers the alpha its pixels were faded to, one more so that none reads as 0.
uint8_t fadedTo(SDL_Texture* texture) {
    return static_cast<uint8_t>(reinterpret_cast<intptr_t>(SDL_GetTextureUserData(texture)) - 1);
}

void remember(SDL_Texture* texture, uint8_t alpha) {
    SDL_SetTextureUserData(texture, reinterpret_cast<void*>(static_cast<intptr_t>(alpha) + 1));
}

// The held part of the surface in a streaming texture of its own.
SDL_Texture* textureOf(SDL_Renderer* renderer, const SDL_Surface& surface, const SDL_Rect& held) {
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, held.w, held.h);
    const auto* from = static_cast<const uint8_t*>(surface.pixels) + held.y * surface.pitch + held.x * 4;
    if (texture && SDL_UpdateTexture(texture, nullptr, from, surface.pitch) != 0) {
        SDL_DestroyTexture(texture);
        return nullptr;
    }
    return texture;
}

}  // namespace

Picture FadedPicture::make(SDL_Renderer* renderer, SDL_Surface* surface) {
    if (!surface) return {};
    Picture picture = Picture::of(nullptr, *surface);
    picture.held = picture.partToHold();
    const SDL_Rect& part = picture.content;
    SDL_Surface* alpha = SDL_CreateRGBSurfaceWithFormat(0, std::max(part.w, 1), std::max(part.h, 1), 8,
                                                        SDL_PIXELFORMAT_INDEX8);
    SDL_Texture* texture = alpha ? textureOf(renderer, *surface, picture.held) : nullptr;
    for (int y = 0; texture && y < part.h; ++y) {
        const auto* in =
            static_cast<const uint8_t*>(surface->pixels) + (part.y + y) * surface->pitch + part.x * 4;
        auto* out = static_cast<uint8_t*>(alpha->pixels) + y * alpha->pitch;
        for (int x = 0; x < part.w; ++x)
            out[x] = in[x * 4 + 3];
    }
    SDL_FreeSurface(surface);
    if (!texture) {
        if (alpha) SDL_FreeSurface(alpha);
        return {};
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    remember(texture, 255);
    picture.texture = texture;
    picture.pixels = alpha;
    return picture;
}

// As SDL modulates: the picture's alpha times the fade, over 255, rounded down. SDL's software
// renderer hands out a texture's own pixels to write, so only the alpha bytes are written.
bool FadedPicture::fade(const Picture& picture, uint8_t alpha) {
    if (fadedTo(picture.texture) == alpha) return true;
    const SDL_Rect& part = picture.content;
    if (part.w > 0 && part.h > 0) {
        SDL_Rect inTexture{part.x - picture.held.x, part.y - picture.held.y, part.w, part.h};
        void* pixels = nullptr;
        int pitch = 0;
        if (SDL_LockTexture(picture.texture, &inTexture, &pixels, &pitch) != 0) return false;
        for (int y = 0; y < part.h; ++y) {
            const auto* own = static_cast<const uint8_t*>(picture.pixels->pixels) + y * picture.pixels->pitch;
            auto* out = static_cast<uint8_t*>(pixels) + y * pitch;
            for (int x = 0; x < part.w; ++x)
                out[x * 4 + 3] = static_cast<uint8_t>(own[x] * alpha / 255);
        }
        SDL_UnlockTexture(picture.texture);
    }
    remember(picture.texture, alpha);
    return true;
}

}  // namespace platform
