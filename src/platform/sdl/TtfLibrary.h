#pragma once
#include <SDL_ttf.h>

#include "platform/core/SharedLibrary.h"

// The entry points the game uses, as (member, function).
#define MARLO_TTF_ENTRY_POINTS(X)                   \
    X(init, TTF_Init)                               \
    X(openFontIndex, TTF_OpenFontIndex)             \
    X(closeFont, TTF_CloseFont)                     \
    X(setFontHinting, TTF_SetFontHinting)           \
    X(setFontSize, TTF_SetFontSize)                 \
    X(setFontStyle, TTF_SetFontStyle)               \
    X(fontHeight, TTF_FontHeight)                   \
    X(sizeUtf8, TTF_SizeUTF8)                       \
    X(glyphIsProvided, TTF_GlyphIsProvided32)       \
    X(setFontWrappedAlign, TTF_SetFontWrappedAlign) \
    X(renderUtf8Wrapped, TTF_RenderUTF8_Blended_Wrapped)

namespace platform {

// SDL_ttf, loaded when the first text is measured or drawn: linked, it and its shaping and
// font libraries cost every start, also of a run that shows no text.
struct TtfLibrary {
    // The library, loaded and started once; null when it cannot be loaded or started.
    static const TtfLibrary* load();

    MARLO_TTF_ENTRY_POINTS(MARLO_ENTRY_POINT)
};

}  // namespace platform
