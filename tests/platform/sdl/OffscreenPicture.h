/*
 * Decodes a PNG from a path or from memory into one RGBA surface that the object owns, then
 * compares single pixels or counts those unlike a background. Call loaded() before reading pixels:
 * at() needs a surface and coordinates inside it, while width() and height() give 0 without one.
 */
#pragma once
#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

// A PNG written by the backend, read back for pixel checks.
class OffscreenPicture {
public:
    struct Pixel {
        int r = 0, g = 0, b = 0, a = 0;
        bool near(const Pixel& o, int tolerance) const {
            return std::abs(r - o.r) <= tolerance && std::abs(g - o.g) <= tolerance &&
                   std::abs(b - o.b) <= tolerance && std::abs(a - o.a) <= tolerance;
        }
    };

    explicit OffscreenPicture(const std::string& path) { keep(IMG_Load(path.c_str())); }
    explicit OffscreenPicture(const std::vector<uint8_t>& png) {
        // The final 1 has SDL_image close the stream; the bytes are needed only during this call.
        keep(IMG_Load_RW(SDL_RWFromConstMem(png.data(), static_cast<int>(png.size())), 1));
    }
    ~OffscreenPicture() { SDL_FreeSurface(surface_); }
    OffscreenPicture(const OffscreenPicture&) = delete;
    OffscreenPicture& operator=(const OffscreenPicture&) = delete;

    bool loaded() const { return surface_ != nullptr; }
    int width() const { return surface_ ? surface_->w : 0; }
    int height() const { return surface_ ? surface_->h : 0; }

    Pixel at(int x, int y) const {
        // Rows are pitch bytes apart, which can be more than width * 4.
        const auto* row = static_cast<const uint8_t*>(surface_->pixels) + y * surface_->pitch;
        const uint8_t* p = row + x * 4;
        return {p[0], p[1], p[2], p[3]};
    }

    // Pixels in [x0, x1) x [y0, y1) that differ from the background by more than a little.
    int countUnlike(const Pixel& background, int x0, int y0, int x1, int y1) const {
        int count = 0;
        // A channel off by 24 still counts as background, one off by 25 does not.
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if (!at(x, y).near(background, 24)) ++count;
        return count;
    }

private:
    void keep(SDL_Surface* loaded) {
        if (!loaded) return;
        // RGBA32 means bytes in the order r, g, b, a on either endianness, as at() reads them.
        surface_ = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
    }

    SDL_Surface* surface_ = nullptr;
};
