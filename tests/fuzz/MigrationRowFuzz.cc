// A row of an old layout.db as SQLite hands it out (each column a whole number, a real, a text or
// nothing): it becomes a record without a fault, and that record keeps to itself.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "catalog/UserItemDataConvert.h"

namespace {
const char* const COLUMNS[] = {"id",     "master_id", "position_x",   "position_y",
                               "status", "type",      "sorting_order"};
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ItemRow row;
    size_t at = 0;
    for (const char* column : COLUMNS) {
        if (at >= size) break;
        const uint8_t kind = data[at++] % 4;
        uint64_t bits = 0;
        const size_t n = std::min<size_t>(8, size - at);
        std::memcpy(&bits, data + at, n);
        at += n;
        if (kind == 0) row[column] = static_cast<int64_t>(bits);
        if (kind == 1) {
            double real;
            std::memcpy(&real, &bits, sizeof real);
            row[column] = real;
        }
        if (kind == 2) row[column] = std::string(reinterpret_cast<const char*>(&bits), n);
    }
    // Whatever the row held, the record it gave reads back the same from the row SQLite would hand
    // out once it is stored: whole numbers as 64 bits, reals as doubles.
    const UserItem item = UserItemDataConvert::toRecord(row);
    const ItemRow stored{{"id", int64_t{item.id}},
                         {"master_id", int64_t{item.master_id}},
                         {"position_x", double{item.position_x}},
                         {"position_y", double{item.position_y}},
                         {"status", int64_t{item.status}},
                         {"type", int64_t{item.type}},
                         {"sorting_order", int64_t{item.sorting_order}}};
    const UserItem again = UserItemDataConvert::toRecord(stored);
    if (std::memcmp(&item, &again, sizeof item) != 0) __builtin_trap();
    return 0;
}
