// Each reward flow killed just before every one of its writes in turn: the reward and what guards
// it (the used code, the video's date, the meal it pays for) must be saved together or not at all.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/store/PreferenceStore.h"
#include "save/KeyDefine.h"
#include "support/ChildProcess.h"
#include "support/DriverRun.h"
#include "support/TutorialsShown.h"

namespace {

namespace fs = std::filesystem;
using marlo::test::ChildProcess;
using marlo::test::DriverRun;
using Values = std::map<std::string, std::optional<platform::PreferenceValue>>;

// One row of the table at the end. Its keys decide what savedValues reads back, so they must list
// POINT_KEY and whatever guarded looks up: points, has and number use at(), which throws for a key
// not listed.
struct Flow {
    const char* name;
    bool firstGoods;                // the first decoration bought: visitors and chests come
    std::string setup;              // run before the writes are counted
    std::string flow;               // killed at each of its writes
    std::vector<std::string> keys;  // read after each kill
    // Whether what marks the reward as had is saved; none for a reward nothing marks.
    std::function<bool(const Values&)> guarded;
};

// GoogleTest finds this by argument-dependent lookup and shows the name for a failing case;
// without it the parameter would be printed as raw bytes.
void PrintTo(const Flow& f, std::ostream* os) {
    *os << f.name;
}

struct Killed {
    // -1 stands for a wait that ended without a status; it matches neither 0 nor 128 + SIGKILL, so
    // the test fails on it.
    int status = -1;
    long writes = 0;  // of the flow, when it ran to its end
    Values saved;
};

Values savedValues(const fs::path& dataDir, const std::vector<std::string>& keys) {
    platform::Log log;
    log.setEcho(false);
    platform::PreferenceStore prefs(dataDir / "prefs.db", log);
    Values out;
    for (const std::string& key : keys) {
        const platform::PreferenceValue* v = prefs.find(key);
        // An absent key still gets an entry, holding nullopt, so a later at() finds it. The value
        // is copied out because prefs closes when this returns.
        out[key] = v ? std::optional(*v) : std::nullopt;
    }
    return out;
}

// killAt 0: the flow runs to its end.
Killed runKilledAt(const Flow& f, long killAt) {
    DriverRun run;
    run.presetPrefs(marlo::test::tutorialsShownRows(f.firstGoods));
    // A short video, so that a chest's flow has few frames.
    std::ofstream(run.dataDir() / "config.json") << R"({"house_video_seconds": 2})";
    // The temporary stream closes at the end of its statement, so both scripts are complete on
    // disk before the probe starts.
    std::ofstream(run.file("setup.txt")) << f.setup;
    std::ofstream(run.file("flow.txt")) << f.flow;
    Killed k;
    {
        ChildProcess probe({MARLO_KILL_AT_WRITE_PROBE, run.dataDir().string(), std::to_string(killAt),
                            run.file("setup.txt"), run.file("flow.txt")},
                           run.file("out.txt"), run.file("err.txt"));
        k.status = probe.wait(std::chrono::seconds(60)).value_or(-1);
    }
    std::string out = ChildProcess::read(run.file("out.txt"));
    // The last match is taken, as other output may stand before it, and all that follows must
    // parse as one JSON object. A killed probe that printed no such line leaves writes at 0.
    size_t last = out.rfind("{\"writes\"");
    if (last != std::string::npos) k.writes = nlohmann::json::parse(out.substr(last))["writes"];
    k.saved = savedValues(run.dataDir(), f.keys);
    return k;
}

int64_t points(const Values& v) {
    const auto& value = v.at(KeyDefine::POINT_KEY);
    return value ? std::get<int64_t>(*value) : 0;
}

std::string describe(const Values& values) {
    std::string out;
    for (const auto& [key, value] : values) {
        out += " " + key + "=";
        if (!value) {
            out += "none";
        } else if (auto* i = std::get_if<int64_t>(&*value)) {
            out += std::to_string(*i);
        } else if (auto* d = std::get_if<double>(&*value)) {
            out += std::to_string(*d);
        } else if (auto* t = std::get_if<std::string>(&*value)) {
            out += *t;
        }
    }
    return out;
}

class RewardKillTest : public testing::TestWithParam<Flow> {};

// Two runs give the measure: the whole flow, and one killed at write 1. A kill at write n lets n -
// 1 writes through, so with 4 writes the loop kills at 2, 3 and 4, after 1, 2 and 3 of them, and
// each result must match one of the two ends.
TEST_P(RewardKillTest, AKillAtAnyWriteSavesTheRewardWithItsGuardOrNeither) {
    const Flow& f = GetParam();
    Killed whole = runKilledAt(f, 0);
    ASSERT_EQ(whole.status, 0);
    ASSERT_GT(whole.writes, 0);
    // Killed before its first write: as it was before the flow.
    Killed before = runKilledAt(f, 1);
    ASSERT_EQ(before.status, 128 + SIGKILL);
    // Measured from the two runs, so the table needs no amounts. It must be above 0, or paid and
    // unpaid could not be told apart below.
    const int64_t pay = points(whole.saved) - points(before.saved);
    ASSERT_GT(pay, 0);
    if (f.guarded) {
        // The guard has to change over the flow, or comparing it with the pay below would prove
        // nothing.
        ASSERT_FALSE(f.guarded(before.saved));
        ASSERT_TRUE(f.guarded(whole.saved));
    }
    for (long at = 2; at <= whole.writes; ++at) {
        Killed k = runKilledAt(f, at);
        ASSERT_EQ(k.status, 128 + SIGKILL) << "killed at write " << at;
        const int64_t paid = points(k.saved) - points(before.saved);
        const std::string where = "killed at write " + std::to_string(at) + " of " +
                                  std::to_string(whole.writes) + ":" + describe(k.saved);
        EXPECT_TRUE(paid == 0 || paid == pay) << where;
        if (f.guarded) {
            // Compares two booleans, so it fails both for points without their guard and for a
            // guard without its points.
            EXPECT_EQ(paid != 0, f.guarded(k.saved)) << where;
        }
    }
}

const std::string POINT = KeyDefine::POINT_KEY;

bool has(const Values& v, const std::string& key) {
    return v.at(key).has_value();
}

// Takes either numeric type, and gives 0 for a missing or text value, which is below the limits
// the guards test for.
double number(const Values& v, const std::string& key) {
    const auto& value = v.at(key);
    if (!value) return 0;
    if (auto* d = std::get_if<double>(&*value)) return *d;
    if (auto* i = std::get_if<int64_t>(&*value)) return static_cast<double>(*i);
    return 0;
}

// Setup holds the steps leading up to the reward, so their writes are not among the kill points.
// Chest and ShopVideo have an empty guard, so only their points are checked. Each name also
// becomes part of a test's name, where GoogleTest takes only letters, digits and underscores, and
// no name twice.
INSTANTIATE_TEST_SUITE_P(
    Flows, RewardKillTest,
    testing::Values(Flow{"SupplyCode",
                         false,
                         "advance 1\npress ConfigButton\ndialog \"Change name\"\ntype \"#77777777\"\n",
                         "press ok\nadvance 1\n",
                         {POINT, KeyDefine::SUPPLY_MASTER_ID_ + "lucky7"},
                         [](const Values& v) {
                             return number(v, KeyDefine::SUPPLY_MASTER_ID_ + "lucky7") == 1;
                         }},
                    Flow{"RewardVideo",
                         false,
                         "advance 1.1\npress ADButton\ndialog OK\n",
                         "advance 2.5\n",
                         {POINT, KeyDefine::LAST_REWARD_VIDEO_DATE},
                         [](const Values& v) { return has(v, KeyDefine::LAST_REWARD_VIDEO_DATE); }},
                    // Fullness 96 before the meal; the growth model saves it as it falls meanwhile.
                    Flow{"Meal",
                         false,
                         "advance 1\npress FoodButton\nadvance 8\npress FoodButton\nadvance 8\npress "
                         "FoodButton\nadvance 8\n",
                         "press FoodButton\nadvance 8\n",
                         {POINT, KeyDefine::FULLNESS_KEY},
                         [](const Values& v) { return number(v, KeyDefine::FULLNESS_KEY) >= 99; }},
                    // Cleanness 70 before the cleaning.
                    Flow{"Cleaning",
                         false,
                         "advance 1\n",
                         "press CleanButton\nadvance 6\n",
                         {POINT, KeyDefine::CLEANESS_KEY},
                         [](const Values& v) { return number(v, KeyDefine::CLEANESS_KEY) >= 99; }},
                    Flow{"Chest",
                         true,
                         "advance 36\ntapobj Treasure\nadvance 0.5\ndialog OK\n",
                         "advance 3.5\n",
                         {POINT},
                         {}},
                    Flow{"ShopVideo",
                         false,
                         "advance 1.5\npress LayoutButton\nadvance 1\npress ShopButton\nadvance 1\n",
                         "press MovieButton\nadvance 3\n",
                         {POINT},
                         {}}),
    [](const testing::TestParamInfo<Flow>& info) { return std::string(info.param.name); });

}  // namespace
