// The values of an import file with a checksum that holds, so that every input reaches the part
// of the reader behind the checksum: refused with its reason, or read back as it writes again.
#include <cstddef>
#include <cstdint>
#include <string>

#include "save/SaveArchive.h"
#include "save/Sha256.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string body(reinterpret_cast<const char*>(data), size);
    const std::string file = std::string("{\"format\":\"") + SaveArchive::FORMAT +
                             "\",\"version\":1,\"sha256\":\"" + Sha256::hex(body) + "\",\"values\":" + body +
                             "}\n";
    SaveArchive::Values values;
    try {
        values = SaveArchive::read(file);
    } catch (const SaveArchiveError&) {
        return 0;
    }
    if (SaveArchive::read(SaveArchive::write(values)) != values) __builtin_trap();
    return 0;
}
