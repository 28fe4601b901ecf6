// The string table CSV: any text loads into rows, and every row's id finds a row with that id.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzContext.h"
#include "ui/StringMasterTable.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzContext();
    StringMasterTable table;
    table.LoadText(std::string_view(reinterpret_cast<const char*>(data), size));
    for (const StringMaster& row : table.All()) {
        if (row.key && table.get(*row.key).key != row.key) __builtin_trap();
    }
    return 0;
}
