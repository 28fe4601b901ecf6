#include "platform/sdl/ImageLibrary.h"

namespace platform {

const ImageLibrary* ImageLibrary::load() {
    return SharedLibrary::once<ImageLibrary>(
        FILE,
        [](SharedLibrary& library, ImageLibrary& table) { MARLO_IMAGE_ENTRY_POINTS(MARLO_BIND_ENTRY_POINT) },
        // The pictures are SVG, which needs no decoder; a PNG that cannot be written says so.
        [](const ImageLibrary& image) {
            image.init(IMG_INIT_PNG);
            return true;
        });
}

}  // namespace platform
