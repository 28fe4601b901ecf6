#pragma once
#include <SDL.h>

#include <cstdint>
#include <vector>

#include "platform/sdl/MeshRows.h"

namespace platform {

// Draws the level rows of a deformed sprite on a software renderer: each row of the picture is
// resampled into a scratch texture (nearest pixel, as SDL's triangle filler reads it), which is
// then blended in one copy. Each pixel depends only on its place, so a sprite drawn in parts
// gives what it gives whole. SDL fills every triangle through its slowest per-pixel path.
class MeshRowPainter {
public:
    explicit MeshRowPainter(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~MeshRowPainter() { forget(); }
    MeshRowPainter(const MeshRowPainter&) = delete;
    MeshRowPainter& operator=(const MeshRowPainter&) = delete;

    // Draws the rows of the RGBA32 picture, tinted, within the renderer's clip rectangle; false
    // when no scratch texture can be had.
    bool draw(const SDL_Surface& picture, const std::vector<MeshRows::Row>& rows, SDL_Color tint);
    // The renderer lost its textures.
    void forget();

private:
    SDL_Rect box(const std::vector<MeshRows::Row>& rows) const;
    bool reserve(int width, int height);
    static void fill(uint32_t* out, int left, int count, const SDL_Surface& picture,
                     const MeshRows::Row& row);

    SDL_Renderer* renderer_;
    SDL_Texture* scratch_ = nullptr;
    int width_ = 0, height_ = 0;
};

}  // namespace platform
