#pragma once
#include <SDL_mixer.h>

#include "platform/core/SharedLibrary.h"

// The entry points the game uses, as (member, function).
#define MARLO_MIXER_ENTRY_POINTS(X)           \
    X(init, Mix_Init)                         \
    X(quit, Mix_Quit)                         \
    X(openAudio, Mix_OpenAudio)               \
    X(closeAudio, Mix_CloseAudio)             \
    X(allocateChannels, Mix_AllocateChannels) \
    X(loadWav, Mix_LoadWAV)                   \
    X(freeChunk, Mix_FreeChunk)               \
    X(playChannel, Mix_PlayChannel)           \
    X(haltChannel, Mix_HaltChannel)           \
    X(volume, Mix_Volume)

namespace platform {

// SDL_mixer, loaded when audio is first opened: linked, its decoders and sound servers (about
// twenty libraries) cost every start, and a headless run never plays anything.
struct MixerLibrary {
    // The library, loaded once; null when it cannot be loaded.
    static const MixerLibrary* load();

    MARLO_MIXER_ENTRY_POINTS(MARLO_ENTRY_POINT)
};

}  // namespace platform
