#include <gtest/gtest.h>
#include <sys/wait.h>

#include <csignal>
#include <cstdio>
#include <fstream>
#include <map>
#include <random>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/store/PreferenceStore.h"
#include "save/KeyDefine.h"
#include "save/SaveWrapper.h"
#include "support/DriverRun.h"

namespace {

using marlo::test::DriverRun;

constexpr int BALANCE = 100000;  // what the probe starts buying with

// The probe's exit: the signal that ended it, or 0 when it ran out of purchases.
int buyUntilKilled(const DriverRun& run, int step) {
    std::string command = std::string(MARLO_PURCHASE_PROBE) + " '" + run.dataDir().string() + "' " +
                          std::to_string(step) + " >/dev/null 2>&1";
    int raw = std::system(command.c_str());
    if (WIFSIGNALED(raw)) return WTERMSIG(raw);
    int status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return status > 128 ? status - 128 : (status == 0 ? 0 : -status);
}

std::map<int, int> prices() {
    std::ifstream in(std::string(MARLO_ASSET_DIR) + "/Jsons/item_master.json");
    std::map<int, int> out;
    for (const auto& record : nlohmann::json::parse(in))
        out[record["master_id"]] = record["price"];
    return out;
}

// What was saved agrees with itself: the points spent are the prices of the items bought, and
// each item's buy count is the number of its copies bought. The first two items came free.
void expectWhole(const DriverRun& run, const std::map<int, int>& price) {
    platform::Log log;
    log.setEcho(false);
    platform::PreferenceStore prefs(run.dataDir() / "prefs.db", log);
    std::vector<UserItem> items = SaveWrapper::deserialize(prefs.getString(KeyDefine::USER_ITEM_DB));
    ASSERT_GE(items.size(), 2u);
    int spent = 0;
    std::map<int, int> copies;
    for (size_t i = 2; i < items.size(); ++i) {
        spent += price.at(items[i].master_id);
        ++copies[items[i].master_id];
    }
    EXPECT_EQ(BALANCE - prefs.getInt(KeyDefine::POINT_KEY), spent);
    for (const auto& [master_id, unused] : price) {
        int count = prefs.getInt(KeyDefine::BUCKUP_LAYOUT_COUNT_ID_ + std::to_string(master_id));
        EXPECT_EQ(count, copies[master_id]) << master_id;
    }
}

TEST(PurchaseKillTest, APurchaseKilledAtAnyStepLeavesPointsItemAndCountAllChangedOrNone) {
    const std::map<int, int> price = prices();
    std::mt19937 random(std::random_device{}());
    // About 110 copies can be bought, each announced in 3 or 4 steps.
    std::uniform_int_distribution<int> anyStep(1, 400);
    for (int i = 0; i < 16; ++i) {
        int step = i == 0 ? 1 : anyStep(random);
        SCOPED_TRACE("killed at step " + std::to_string(step));
        DriverRun run;
        int ended = buyUntilKilled(run, step);
        ASSERT_TRUE(ended == SIGKILL || ended == 0) << ended;
        expectWhole(run, price);
    }
}

TEST(PurchaseKillTest, BuyingEverythingSpendsExactlyThePrices) {
    DriverRun run;
    ASSERT_EQ(buyUntilKilled(run, 1 << 30), 0);
    expectWhole(run, prices());
}

}  // namespace
