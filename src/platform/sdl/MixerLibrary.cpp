/*
 * Loads SDL_mixer at run time and binds the functions listed in the header's macro.
 */
#include "platform/sdl/MixerLibrary.h"

namespace platform {

const MixerLibrary* MixerLibrary::load() {
    return SharedLibrary::once<MixerLibrary>(
        "libSDL2_mixer-2.0.so.0",
        [](SharedLibrary& library, MixerLibrary& table) { MARLO_MIXER_ENTRY_POINTS(MARLO_BIND_ENTRY_POINT) });
}

}  // namespace platform
