// A window.json as anyone may leave it in the data folder: a place only of numbers a display can
// have, or none.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "app/KeptWindowPlace.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto kept = marlo::KeptWindowPlace::parse(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!kept.place) return 0;
    for (float v : {kept.place->x, kept.place->y, kept.place->width, kept.place->height}) {
        if (!(std::fabs(v) <= marlo::KeptWindowPlace::MAX_COORDINATE)) __builtin_trap();
    }
    return 0;
}
