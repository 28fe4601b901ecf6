#include "platform/sdl/SvgRasteriser.h"

#include "platform/sdl/ImageLibrary.h"

#include "platform/sdl/RasterCache.h"

namespace platform {

// SDL_image keeps the aspect ratio, so this scales by the width first and by the height if that
// falls short.
SDL_Surface* SvgRasteriser::rasterise(const std::string& file, int width, int height) {
    const ImageLibrary* image = ImageLibrary::load();
    if (!image) {
        SDL_SetError("cannot load SDL_image");
        return nullptr;
    }
    SDL_RWops* source = SDL_RWFromFile(file.c_str(), "rb");
    if (!source) return nullptr;
    SDL_Surface* surface = image->loadSizedSvg(source, width, 0);
    if (surface && surface->h + 1 < height) {
        SDL_FreeSurface(surface);
        SDL_RWseek(source, 0, RW_SEEK_SET);
        surface = image->loadSizedSvg(source, 0, height);
    }
    SDL_RWclose(source);
    return surface;
}

SDL_Surface* SvgRasteriser::rasterise(const std::string& file, int width, int height, RasterCache* kept) {
    if (!kept) return rasterise(file, width, height);
    return kept->get(file, width, height, [&] { return rasterise(file, width, height); });
}

}  // namespace platform
