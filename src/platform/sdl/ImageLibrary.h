#pragma once
#include <SDL_image.h>

#include "platform/core/SharedLibrary.h"

// The entry points the game uses, as (member, function).
#define MARLO_IMAGE_ENTRY_POINTS(X)      \
    X(init, IMG_Init)                    \
    X(loadSizedSvg, IMG_LoadSizedSVG_RW) \
    X(savePng, IMG_SavePNG)              \
    X(savePngTo, IMG_SavePNG_RW)

namespace platform {

// SDL_image, loaded when the first picture is drawn or written: linked, its decoders for formats
// the game never reads cost every start.
struct ImageLibrary {
    static constexpr const char* FILE = "libSDL2_image-2.0.so.0";
    // The library, loaded and started once; null when it cannot be loaded.
    static const ImageLibrary* load();

    MARLO_IMAGE_ENTRY_POINTS(MARLO_ENTRY_POINT)
};

}  // namespace platform
