// libFuzzer target for the saved item list reader. Named .cc so the unit-test glob leaves it out.
#include <cstddef>
#include <cstdint>
#include <span>

#include "save/NrbfError.h"
#include "save/NrbfReader.h"
#include "save/NrbfWriter.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        std::vector<UserItem> items = NrbfReader::read(std::span(data, size));
        // Whatever it accepts must write back and read again to the same bytes.
        std::vector<uint8_t> written = NrbfWriter::write(items);
        if (NrbfWriter::write(NrbfReader::read(written)) != written) __builtin_trap();
    } catch (const NrbfError&) {
    }
    return 0;
}
