#pragma once
#include <SDL.h>

#include <vector>

namespace platform {

// The web page's canvas, drawn from the software renderer's window surface a region at a time:
// a frame in which only the animal moved copies the animal's box, not the whole screen.
class PageCanvas {
public:
    // Copies the regions (surface pixels) of the surface onto the canvas, opaque.
    static void put(SDL_Surface* surface, const std::vector<SDL_Rect>& regions);
};

}  // namespace platform
