// The soak program killed at random instants while it saves, again and again on the same data
// folder: the file must always be whole, and no group of values may ever be half written.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <map>
#include <optional>
#include <random>
#include <thread>

#include "growth/GrowModel.h"
#include "platform/store/Sqlite.h"
#include "save/DateUtil.h"
#include "save/KeyDefine.h"
#include "save/SaveWrapper.h"
#include "soak/SaveSoak.h"
#include "support/ChildProcess.h"

namespace {

namespace fs = std::filesystem;
using marlo::test::ChildProcess;
using marlo::test::SaveSoak;
using platform::Sqlite;
using platform::SqliteStatement;

constexpr int CHAINS = 4;
constexpr int KILLS_PER_CHAIN = 50;
// A killed run would go on for minutes; the last one ends by itself.
constexpr int CYCLES_PER_RUN = 1'000'000;
constexpr int CYCLES_OF_THE_LAST_RUN = 50;
constexpr int LONGEST_KILL_DELAY_MS = 250;

// The saved rows as the file holds them after a kill, read the way the next boot reads them.
struct Saved {
    std::string integrity;
    std::map<std::string, std::string> texts;
    std::map<std::string, double> numbers;

    explicit Saved(const fs::path& file) {
        Sqlite db(file);
        SqliteStatement check = db.prepare("PRAGMA integrity_check");
        if (check.step()) integrity = check.columnText(0);
        check.reset();
        // A kill right after the file was made, before its table: the next boot makes it.
        SqliteStatement table = db.prepare("SELECT count(*) FROM sqlite_master WHERE name = 'prefs'");
        bool made = table.step() && table.columnInt(0) == 1;
        table.reset();
        if (!made) return;
        SqliteStatement rows = db.prepare("SELECT key, value FROM prefs");
        while (rows.step()) {
            if (rows.columnType(1) == SqliteStatement::Type::Text) {
                texts[rows.columnText(0)] = rows.columnText(1);
            } else {
                numbers[rows.columnText(0)] = rows.columnDouble(1);
            }
        }
    }
    double seconds(const std::string& key) const {
        auto it = texts.find(key);
        std::optional<DateTime> d =
            it == texts.end() ? std::nullopt : DateUtil::parseFromBinaryStr(it->second);
        return d ? static_cast<double>(d->ticks) / platform::DeviceClock::TICKS_PER_SECOND : 0;
    }
    double number(const std::string& key) const {
        auto it = numbers.find(key);
        return it == numbers.end() ? 0 : it->second;
    }
};

// Between cleanings, cleanness only decays, so what is saved follows from its shared moment
// alone: 70 at the start of the life (or 100 at the last cleaning), less the rate times the time
// since. Saved apart from the moment (the fault this guards against), a kill leaves the old value
// under the new moment, off by a whole clock jump's decay (0.17).
void expectGrowthGroupWhole(const Saved& s, const std::string& where) {
    if (!s.texts.count(KeyDefine::LIFETIME_KEY) || !s.numbers.count(KeyDefine::CLEANESS_KEY)) return;
    GrowModel defaults;
    bool cleaned = s.texts.count(SaveSoak::CLEANED_KEY) != 0;
    double start = s.seconds(cleaned ? SaveSoak::CLEANED_KEY : KeyDefine::LIFETIME_KEY);
    double from = cleaned ? 100 : defaults.DEFAULT_CLEANESS;
    double expected =
        from - 100.0 / defaults.CLEANESS_BASE_TIME * (s.seconds(KeyDefine::FULLNESS_MODIFIED_KEY) - start);
    // Only float rounding separates them otherwise.
    EXPECT_NEAR(s.number(KeyDefine::CLEANESS_KEY), expected, 0.05) << where;
}

// Points go down only with an item bought, up only with the amount earned.
void expectPurchasesWhole(const Saved& s, const std::string& where) {
    if (!s.numbers.count(KeyDefine::POINT_KEY)) return;
    auto list = s.texts.find(KeyDefine::USER_ITEM_DB);
    std::vector<UserItem> items =
        list == s.texts.end() ? std::vector<UserItem>{} : SaveWrapper::deserialize(list->second);
    double spent = SaveSoak::PRICE *
                   static_cast<double>(std::count_if(items.begin(), items.end(), [](const UserItem& i) {
                       return i.master_id == SaveSoak::ITEM_MASTER_ID;
                   }));
    EXPECT_EQ(s.number(KeyDefine::POINT_KEY), 10 + s.number(SaveSoak::EARNED_KEY) - spent) << where;
}

void runChain(int chain, unsigned seed) {
    std::mt19937 rng(seed + chain);
    std::uniform_int_distribution<int> delay(0, LONGEST_KILL_DELAY_MS);
    fs::path dir =
        fs::temp_directory_path() / ("marlo-kill-" + std::to_string(seed) + "-" + std::to_string(chain));
    fs::remove_all(dir);
    fs::create_directories(dir / "data");
    for (int kill = 0; kill <= KILLS_PER_CHAIN; ++kill) {
        std::string where = "seed " + std::to_string(seed) + ", chain " + std::to_string(chain) + ", run " +
                            std::to_string(kill);
        bool last = kill == KILLS_PER_CHAIN;
        const std::vector<std::string> argv{MARLO_SAVE_SOAK, (dir / "data").string(),
                                            std::to_string(last ? CYCLES_OF_THE_LAST_RUN : CYCLES_PER_RUN)};
        ChildProcess soak(argv, dir / "out.txt", dir / "err.txt");
        auto status = soak.wait(std::chrono::milliseconds(last ? 60000 : delay(rng)));
        if (!status) {
            soak.signal(SIGKILL);
            status = soak.wait(std::chrono::milliseconds(10000));
        }
        // Ended by the kill, or by itself with success: a failed boot or a sanitizer report is not.
        EXPECT_TRUE(status == 0 || (!last && status == 128 + SIGKILL))
            << where << ": " << status.value_or(-1) << "\n"
            << ChildProcess::read(dir / "err.txt");
        if (!fs::exists(dir / "data" / "prefs.db")) continue;
        Saved saved(dir / "data" / "prefs.db");
        ASSERT_EQ(saved.integrity, "ok") << where;
        expectGrowthGroupWhole(saved, where);
        expectPurchasesWhole(saved, where);
    }
    fs::remove_all(dir);
}

TEST(KillScenarioTest, NoKillEverLeavesABrokenFileOrAHalfWrittenGroup) {
    unsigned seed = std::random_device{}();
    std::vector<std::thread> chains;
    for (int c = 0; c < CHAINS; ++c)
        chains.emplace_back(runChain, c, seed);
    for (auto& t : chains)
        t.join();
}

}  // namespace
