#pragma once
#include <SDL.h>

#include <cstdint>
#include <vector>

// A picture's RGBA rows and its width (so that the same bytes in another shape differ), the
// picture freed; empty for none.
inline std::vector<uint8_t> surfaceRows(SDL_Surface* picture) {
    std::vector<uint8_t> rows;
    if (!picture) return rows;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(picture, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(picture);
    const auto* bytes = static_cast<const uint8_t*>(rgba->pixels);
    for (int y = 0; y < rgba->h; ++y)
        rows.insert(rows.end(), bytes + y * rgba->pitch, bytes + y * rgba->pitch + rgba->w * 4);
    rows.push_back(static_cast<uint8_t>(rgba->w));
    SDL_FreeSurface(rgba);
    return rows;
}
