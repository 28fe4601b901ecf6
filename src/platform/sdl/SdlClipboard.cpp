/*
 * Copies text to and from the clipboard SDL provides, freeing the buffer SDL allocates for each
 * read.
 */
#include "platform/sdl/SdlClipboard.h"

#include <SDL.h>

namespace platform {

void SdlClipboard::setText(const std::string& text) {
    SDL_SetClipboardText(text.c_str());
}

std::string SdlClipboard::text() const {
    char* text = SDL_GetClipboardText();
    std::string out = text ? text : "";
    SDL_free(text);
    return out;
}

}  // namespace platform
