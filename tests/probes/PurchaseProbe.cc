// Buys every item of the shop, as many copies as allowed, with the game's own shop, and dies by
// SIGKILL at the given step: the n-th change the store or the wallet announces while buying
// (points taken, an item added, its status set, a decoration announced). Those come at every
// stage of a purchase, so a kill there falls between any two of its writes.
//   purchase_probe DATA_DIR N      prints "spent" and exits when it runs out of purchases first
#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "catalog/MasterService.h"
#include "core/NotificationNames.h"
#include "platform/core/Context.h"
#include "platform/null/NullBackend.h"
#include "points/PointModel.h"
#include "probes/ProbeOptions.h"
#include "scene/GameScene.h"
#include "shop/ShopManager.h"

namespace {

class Killer : public platform::Component {
public:
    int left = 0;
    void awake() override {
        for (platform::NotificationName name : {Notifications::CHANGE_POINT, Notifications::ADD_ITEM,
                                                Notifications::CHANGE_ITEM, Notifications::GET_GOODS})
            observe(name, &Killer::step);
    }
    void step(const platform::Notification&) {
        if (--left == 0) std::raise(SIGKILL);
    }
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: purchase_probe DATA_DIR N\n");
        return 2;
    }
    platform::NullBackend backend;
    platform::Context ctx(probeOptions(backend, argv[1]));
    marlo::GameScene::build(ctx);
    ctx.runFrame(1.0f / 60);
    auto& wallet = *ctx.scene().findOf<PointModel>();
    wallet.increasePoint(100000 - wallet.param.point);
    auto& shop = *ctx.scene().findOf<ShopManager>();
    ctx.scene().create("Killer").add<Killer>([&](Killer& k) { k.left = std::atoi(argv[2]); });
    JsonNode items = MasterService::Instance()->getItemMasterList();
    for (size_t i = 0; i < items.count(); ++i) {
        while (shop.buy(items[i]["master_id"].asInt(), items[i]["price"].asInt())) {
        }
    }
    std::printf("spent\n");
    return 0;
}
