// The saved item list as the game reads it: Base64 text, then the record graph.
#include <cstddef>
#include <cstdint>
#include <string>

#include "save/NrbfError.h"
#include "save/SaveWrapper.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    try {
        std::vector<UserItem> items = SaveWrapper::deserialize(text);
        // Whatever it accepts must write back and read again as the same list.
        std::string written = SaveWrapper::serialize(items);
        if (SaveWrapper::deserialize(written) != items) __builtin_trap();
    } catch (const NrbfError&) {
    }
    return 0;
}
