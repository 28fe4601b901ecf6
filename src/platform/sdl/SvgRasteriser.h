#pragma once
#include <SDL.h>

#include <string>

namespace platform {

class RasterCache;

// SVG sprites rasterised to surfaces at the size they are drawn (SDL_image).
class SvgRasteriser {
public:
    // The SVG at a size covering width x height, the caller's to free; null when it cannot be read.
    static SDL_Surface* rasterise(const std::string& file, int width, int height);
    // The same, read back from kept when an earlier start kept it there (and kept there if not).
    static SDL_Surface* rasterise(const std::string& file, int width, int height, RasterCache* kept);
};

}  // namespace platform
