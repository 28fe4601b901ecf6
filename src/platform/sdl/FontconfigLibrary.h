#pragma once
#include <fontconfig/fontconfig.h>

#include "platform/core/SharedLibrary.h"

// The entry points the game uses, as (member, function).
#define MARLO_FONTCONFIG_ENTRY_POINTS(X)                \
    X(initLoadConfigAndFonts, FcInitLoadConfigAndFonts) \
    X(configDestroy, FcConfigDestroy)                   \
    X(configSubstitute, FcConfigSubstitute)             \
    X(defaultSubstitute, FcDefaultSubstitute)           \
    X(fontList, FcFontList)                             \
    X(fontSort, FcFontSort)                             \
    X(fontSetDestroy, FcFontSetDestroy)                 \
    X(objectSetBuild, FcObjectSetBuild)                 \
    X(objectSetDestroy, FcObjectSetDestroy)             \
    X(patternCreate, FcPatternCreate)                   \
    X(patternDestroy, FcPatternDestroy)                 \
    X(patternAddBool, FcPatternAddBool)                 \
    X(patternAddString, FcPatternAddString)             \
    X(patternGetInteger, FcPatternGetInteger)           \
    X(patternGetString, FcPatternGetString)             \
    X(patternGetLangSet, FcPatternGetLangSet)           \
    X(langSetHasLang, FcLangSetHasLang)

namespace platform {

// fontconfig, loaded when the fonts are looked up: most starts read the kept answer instead, and
// linked, it and its parsers cost each of them.
struct FontconfigLibrary {
    // The library, loaded once; null when it cannot be loaded.
    static const FontconfigLibrary* load();

    MARLO_FONTCONFIG_ENTRY_POINTS(MARLO_ENTRY_POINT)
};

}  // namespace platform
