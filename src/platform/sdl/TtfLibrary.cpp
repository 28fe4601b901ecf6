/*
 * Binds the listed SDL_ttf functions from the shared library by name, with TTF_Init returning 0 as
 * the start check.
 */
#include "platform/sdl/TtfLibrary.h"

namespace platform {

const TtfLibrary* TtfLibrary::load() {
    return SharedLibrary::once<TtfLibrary>(
        "libSDL2_ttf-2.0.so.0",
        [](SharedLibrary& library, TtfLibrary& table) { MARLO_TTF_ENTRY_POINTS(MARLO_BIND_ENTRY_POINT) },
        [](const TtfLibrary& ttf) { return ttf.init() == 0; });
}

}  // namespace platform
