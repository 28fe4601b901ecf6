// Adds one owned item to the store of a data folder, then dies at once by SIGKILL: nothing
// after the add gets a chance to save anything.
#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "catalog/UserItemModel.h"
#include "platform/core/Context.h"
#include "platform/null/NullBackend.h"
#include "probes/ProbeOptions.h"
#include "scene/LayoutDBTemplate.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: item_store_probe DATA_DIR MASTER_ID\n");
        return 2;
    }
    platform::NullBackend backend;
    platform::Context ctx(probeOptions(backend, argv[1]));
    marlo::LayoutDBTemplate::registerIn(ctx.templates());
    auto& store = ctx.scene().create("UserItemModel").add<UserItemModel>();
    store.addItemData(std::atoi(argv[2]), MasterService::TYPE::DECORATION);
    std::printf("added %d\n", store.getLastInsertId());
    std::fflush(stdout);
    std::raise(SIGKILL);
    return 1;
}
