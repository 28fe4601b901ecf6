/*
 * Loads fontconfig at run time and fills a table from the header's list of entry points, so a
 * function is added there, not here.
 */
#include "platform/sdl/FontconfigLibrary.h"

namespace platform {

const FontconfigLibrary* FontconfigLibrary::load() {
    return SharedLibrary::once<FontconfigLibrary>("libfontconfig.so.1",
                                                  [](SharedLibrary& library, FontconfigLibrary& table) {
                                                      MARLO_FONTCONFIG_ENTRY_POINTS(MARLO_BIND_ENTRY_POINT)
                                                  });
}

}  // namespace platform
