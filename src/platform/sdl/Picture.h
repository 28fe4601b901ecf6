#pragma once
#include <SDL.h>

namespace platform {

// A texture with what its pixels let a software renderer skip: the box outside which every pixel
// is fully transparent, and whether no pixel lets anything through. The texture may hold only
// part of the picture (held), the rest being transparent.
struct Picture {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
    SDL_Rect content{};
    bool opaque = false;
    SDL_Rect held{};
    // Pixels kept beside the texture, owned like it: the picture itself (RGBA32, and no texture)
    // for one the painter resamples on its own, or a faded picture's own alpha (FadedPicture).
    SDL_Surface* pixels = nullptr;

    explicit operator bool() const { return texture != nullptr || pixels != nullptr; }
    // Measures an RGBA32 surface, all of which the texture holds.
    static Picture of(SDL_Texture* texture, const SDL_Surface& rgba);
    // The part worth keeping in a texture: the content and a transparent pixel around it (what
    // filtering at its edge reads), or the whole picture when that saves little.
    SDL_Rect partToHold() const;
    // Where the held part lands when the whole picture is drawn into box, mirrored by flip.
    SDL_FRect heldIn(const SDL_FRect& box, int flip) const;
};

}  // namespace platform
