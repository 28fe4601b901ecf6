#pragma once
#include <SDL.h>

namespace platform {

// A texture with what its pixels let a software renderer skip: the box outside which every pixel
// is fully transparent, and whether no pixel lets anything through.
struct Picture {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
    SDL_Rect content{};
    bool opaque = false;

    explicit operator bool() const { return texture != nullptr; }
    // Measures an RGBA32 surface.
    static Picture of(SDL_Texture* texture, const SDL_Surface& rgba);
};

}  // namespace platform
