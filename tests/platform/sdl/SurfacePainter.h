/*
 * Lets a test paint a DrawList in memory and compare the resulting bytes. Successive paints go to
 * the same surface, so what one leaves behind is there for the next.
 */
#pragma once
#include <SDL.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/sdl/DrawListPainter.h"
#include "platform/sdl/FontCache.h"

// A painter on SDL's software renderer drawing into a surface that keeps its pixels, as a window does.
class SurfacePainter {
public:
    explicit SurfacePainter(platform::FontCache& fonts)
        : surface_(SDL_CreateRGBSurfaceWithFormat(0, W, H, 32, SDL_PIXELFORMAT_RGBA32)),
          renderer_(SDL_CreateSoftwareRenderer(surface_)),
          painter_(renderer_, fonts, [](const std::string&) {}) {}
    ~SurfacePainter() {
        // The renderer draws into the surface, so it goes first.
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
    }
    bool paint(const platform::DrawList& list, bool toWindow) { return painter_.paint(list, W, H, toWindow); }
    std::vector<uint8_t> pixels() const {
        const auto* bytes = static_cast<const uint8_t*>(surface_->pixels);
        // Counts whole rows by pitch, including any padding.
        return {bytes, bytes + surface_->pitch * surface_->h};
    }
    static constexpr int W = 200, H = 160;

private:
    SDL_Surface* surface_;
    SDL_Renderer* renderer_;
    platform::DrawListPainter painter_;
};
