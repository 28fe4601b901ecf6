// A save that cannot be read and a data folder another copy of the game is using, as the player
// meets them.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "platform/store/PreferenceFile.h"
#include "save/SaveArchive.h"
#include "support/ChildProcess.h"
#include "support/DriverRun.h"

namespace {

namespace fs = std::filesystem;
using marlo::test::ChildProcess;
using marlo::test::DriverRun;

TEST(DamagedSaveScenarioTest, TheGameStartsAfreshAndSaysWhereTheOldFileIs) {
    const struct {
        std::string lang, title;
    } cases[] = {{"en", "Your save could not be read"}, {"ja", "セーブデータを読みこめませんでした"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lang);
        DriverRun run;
        std::ofstream(run.dataDir() / "prefs.db") << "a file the game did not write";
        auto out = run.script("advance 1\ndump\ndialog OK\nadvance 1\nrelaunch\nadvance 1\ndump\n",
                              "--now 2026-01-01T00:00:00Z --tz-offset 0 --lang " + c.lang);
        ASSERT_EQ(out.status, 0) << out.stderrText;
        auto kept = run.dataFiles("prefs.unreadable-");
        ASSERT_EQ(kept.size(), 1u);
        EXPECT_EQ(ChildProcess::read(kept[0]), "a file the game did not write");
        const auto& first = out.lines.at(0);
        ASSERT_TRUE(first["dialog"].is_object()) << first.dump();
        EXPECT_EQ(first["dialog"]["title"], c.title);
        EXPECT_NE(first["dialog"]["message"].get<std::string>().find(kept[0].string()), std::string::npos);
        EXPECT_EQ(first["point"], 10) << "a new game";
        // Told once: the next launch reads the new save.
        EXPECT_TRUE(out.lines.at(1)["dialog"].is_null()) << out.lines.at(1)["dialog"].dump();
        EXPECT_EQ(run.dataFiles("prefs.unreadable-").size(), 1u);
    }
}

// One game per data folder: while one runs, a second copy quits without touching the save and an
// import is refused; once the first is gone (however it ended) the folder is free again.
TEST(DamagedSaveScenarioTest, ASecondCopyOnTheSameDataFolderSaysSoAndQuits) {
    DriverRun run;
    const fs::path store = run.dataDir() / "prefs.db";
    std::ofstream(run.file("long.txt")) << "advance 86400\nadvance 86400\n";
    ChildProcess first(
        {MARLO_EXE, "--headless", "--script", run.file("long.txt"), "--data-dir", run.dataDir().string()},
        run.file("first.out"), run.file("first.err"));
    for (int i = 0; i < 500 && !fs::exists(store); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ASSERT_TRUE(fs::exists(store)) << "the first copy did not start";

    auto second = run.script("dump\n", "--lang en");
    EXPECT_EQ(second.status, 1);
    EXPECT_TRUE(second.lines.empty());
    EXPECT_NE(second.stderrText.find("Another copy of Marlo is using this data folder"), std::string::npos)
        << second.stderrText;
    EXPECT_NE(second.stderrText.find(run.dataDir().string()), std::string::npos);

    std::ofstream(run.file("save.marlosave")) << SaveArchive::write({{"imported_key", int64_t{1}}});
    ChildProcess import(
        {MARLO_EXE, "--import", run.file("save.marlosave"), "--data-dir", run.dataDir().string()},
        run.file("import.out"), run.file("import.err"));
    EXPECT_EQ(import.wait(std::chrono::seconds(30)), 1);
    EXPECT_NE(ChildProcess::read(run.file("import.err")).find("the game is running"), std::string::npos);
    EXPECT_FALSE(platform::PreferenceFile(store).takeLoaded().count("imported_key"));

    first.signal(SIGKILL);
    first.wait(std::chrono::seconds(30));
    auto after = run.script("dump\n");
    EXPECT_EQ(after.status, 0) << after.stderrText;
}

}  // namespace
