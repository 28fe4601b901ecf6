// An import file as anyone may hand it over: refused with its reason, or its values read back
// exactly as they write again.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "save/SaveArchive.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    SaveArchive::Values values;
    try {
        values = SaveArchive::read(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const SaveArchiveError&) {
        return 0;
    }
    if (SaveArchive::read(SaveArchive::write(values)) != values) __builtin_trap();
    return 0;
}
