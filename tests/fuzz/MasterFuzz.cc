// An item master as a modified install may carry it: the text is refused with a reason, or every
// item the catalogue keeps can be sold (a price above 0, a count the shop can reach).
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzContext.h"
#include "catalog/MasterError.h"
#include "catalog/MasterService.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    JsonNode items;
    try {
        items = JsonNode(MasterService::sellable(MasterService::parseList(MasterService::ITEM_MASTER, text),
                                                 fuzzContext().log()));
    } catch (const MasterError&) {
        return 0;
    }
    for (size_t i = 0; i < items.count(); ++i) {
        int price = items[i]["price"].asInt(), most = items[i]["max_count"].asInt();
        if (price < 1 || most < MasterService::MIN_MAX_COUNT || most > MasterService::MAX_MAX_COUNT)
            __builtin_trap();
    }
    return 0;
}
