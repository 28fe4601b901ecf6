// Included first in every file of the browser build. Emscripten's <limits.h> defines PAGE_SIZE
// as a macro, which would rename the store's constant of that name.
#pragma once
#include <limits.h>
#undef PAGE_SIZE
#undef PAGESIZE
