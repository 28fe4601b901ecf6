// An item master as a modified install may carry it: the catalogue loads or gives a reason, and
// every item it keeps can be sold (a price above 0, a count the shop can reach).
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "catalog/MasterService.h"
#include "platform/core/Context.h"
#include "platform/null/NullBackend.h"

namespace {

namespace fs = std::filesystem;

struct Rig {
    fs::path assets;
    platform::NullBackend backend;
};

Rig& rig() {
    static Rig r = [] {
        Rig made;
        made.assets = fs::temp_directory_path() / ("marlo-master-fuzz-" + std::to_string(::getpid()));
        fs::create_directories(made.assets / "Jsons");
        std::ofstream(made.assets / "Jsons" / "shop_menu_master.json") << "[]";
        std::ofstream(made.assets / "Jsons" / "supply_master.json") << "[]";
        return made;
    }();
    return r;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Rig& r = rig();
    std::ofstream(r.assets / "Jsons" / "item_master.json", std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    platform::ContextOptions o;
    o.backend = &r.backend;
    o.assetRoots = {r.assets};
    o.echoLog = false;
    platform::Context ctx(o);
    ctx.log().setKeepPending(false);
    MasterService& masters = ctx.scene().create("MasterService").add<MasterService>();
    if (!masters.loadFailure().empty()) return 0;
    JsonNode items = masters.getItemMasterList();
    for (size_t i = 0; i < items.count(); ++i) {
        int price = items[i]["price"].asInt(), most = items[i]["max_count"].asInt();
        if (price < 1 || most < MasterService::MIN_MAX_COUNT || most > MasterService::MAX_MAX_COUNT)
            __builtin_trap();
    }
    return 0;
}
