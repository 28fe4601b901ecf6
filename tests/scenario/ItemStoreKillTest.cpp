/*
 * Runs a separate probe program that adds one item to the store and dies by SIGKILL, twice on one
 * data folder, then starts the game on that folder. The probe's printed line shows how far it got,
 * and the game's two replies show that both items outlived the kills, in the saved text and in the
 * running game.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <string>

#include "save/SaveWrapper.h"
#include "support/DriverRun.h"

namespace {

using marlo::test::DriverRun;

// Runs the probe on the data folder: it adds an item of the master and is killed with -9.
int addThenKill(const DriverRun& run, int masterId, std::string& out) {
    std::string command = std::string(MARLO_ITEM_STORE_PROBE) + " '" + run.dataDir().string() + "' " +
                          std::to_string(masterId) + " 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return -1;
    char buffer[256];
    while (size_t n = fread(buffer, 1, sizeof buffer, pipe))
        out.append(buffer, n);
    int raw = pclose(pipe);
    // Both ways a kill can surface give the same number: the shell itself ended by signal 9, or
    // the shell exited with 128 + 9 = 137. Other exits up to 128 give 0, so they fail the SIGKILL
    // check.
    return WIFSIGNALED(raw) ? WTERMSIG(raw)
                            : (WIFEXITED(raw) && WEXITSTATUS(raw) > 128 ? WEXITSTATUS(raw) - 128 : 0);
}

TEST(ItemStoreKillTest, AnItemAddedRightBeforeAKillIsThereOnTheNextLaunch) {
    DriverRun run;
    std::string said;
    ASSERT_EQ(addThenKill(run, 132, said), SIGKILL) << said;
    ASSERT_EQ(said, "added 1\n");
    // The helper appends to the string, so the first run's text has to go before the second.
    said.clear();
    ASSERT_EQ(addThenKill(run, 151, said), SIGKILL) << said;
    ASSERT_EQ(said, "added 2\n");

    // The game itself boots on the same folder and finds both, saved and in its dump.
    auto out = run.script("prefs user_item_db\ndump\n");
    ASSERT_EQ(out.status, 0) << out.stderrText;
    ASSERT_EQ(out.lines.size(), 2u);
    std::vector<UserItem> items = SaveWrapper::deserialize(out.lines[0]["string"].get<std::string>());
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0], (UserItem{1, 132, 0, 0, 1, 1, 0}));
    EXPECT_EQ(items[1], (UserItem{2, 151, 0, 0, 1, 1, 0}));
    EXPECT_EQ(
        out.lines[1]["items"],
        (nlohmann::json{
            {{"id", 1}, {"master_id", 132}, {"status", 1}, {"type", 1}, {"x", 0.0}, {"y", 0.0}, {"order", 0}},
            {{"id", 2},
             {"master_id", 151},
             {"status", 1},
             {"type", 1},
             {"x", 0.0},
             {"y", 0.0},
             {"order", 0}}}));
}

}  // namespace
