#include "platform/sdl/PageCanvas.h"

#include <emscripten.h>

namespace platform {

namespace {

// clang-format off
// The surface is SDL's window framebuffer, four bytes a pixel in R, G, B order with the fourth
// unset, at the window's size in CSS pixels. A canvas of another size (SDL gives a high-density
// screen's canvas more pixels) takes the surface's size and the whole surface.
EM_JS(void, put_regions, (const void* pixels, int pitch, int width, int height, const int* boxes, int count), {
    const canvas = Module.canvas;
    const ctx = Module.marloCanvas || (Module.marloCanvas = canvas.getContext('2d', { alpha: false }));
    let regions = HEAP32.subarray(boxes / 4, boxes / 4 + count * 4);
    if (canvas.width !== width || canvas.height !== height) {
        canvas.width = width;
        canvas.height = height;
        regions = [0, 0, width, height];
    }
    for (let at = 0; at < regions.length; at += 4) {
        const [x, y, w, h] = regions.slice(at, at + 4);
        const image = ctx.createImageData(w, h);
        const out = new Uint32Array(image.data.buffer);
        for (let row = 0; row < h; row++) {
            const from = (pixels + (y + row) * pitch) / 4 + x;
            out.set(HEAPU32.subarray(from, from + w), row * w);
        }
        for (let i = 0; i < out.length; i++) out[i] |= 0xff000000;
        ctx.putImageData(image, x, y);
    }
});
// clang-format on

}  // namespace

void PageCanvas::put(SDL_Surface* surface, const std::vector<SDL_Rect>& regions) {
    if (!surface) return;
    SDL_Rect whole{0, 0, surface->w, surface->h};
    std::vector<int> boxes;
    for (const SDL_Rect& region : regions) {
        SDL_Rect r;
        if (SDL_IntersectRect(&region, &whole, &r)) boxes.insert(boxes.end(), {r.x, r.y, r.w, r.h});
    }
    put_regions(surface->pixels, surface->pitch, surface->w, surface->h, boxes.data(),
                static_cast<int>(boxes.size() / 4));
}

}  // namespace platform
