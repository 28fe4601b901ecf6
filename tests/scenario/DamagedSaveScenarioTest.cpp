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
#include "save/Base64.h"
#include "save/NrbfWriter.h"
#include "save/SaveArchive.h"
#include "support/ChildProcess.h"
#include "support/DriverRun.h"
#include "support/TutorialsShown.h"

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

// One broken record in the saved item list costs only itself: the others are kept and placed
// inside the tank, the player is told once, and the text as it was is kept aside.
TEST(DamagedSaveScenarioTest, ADamagedItemListKeepsEveryRecordThatReadsWhole) {
    DriverRun run;
    const std::vector<UserItem> items = {{1, 401, 0, 0, 1, 4, 0},
                                         {2, 501, 0, 0, 1, 5, 0},
                                         {3, 111, 1e30f, -2, 1, 1, 3},
                                         {4, 112, -1, 3.5f, 1, 1, 4},
                                         {5, 113, 0.5f, 0.5f, 1, 1, 5}};
    std::vector<uint8_t> bytes = NrbfWriter::write(items);
    bytes[bytes.size() - 1 - 2 * 37] = 0x42;  // the fourth item's record type
    const std::string text = Base64::encode(bytes);
    run.presetPrefs("('user_item_db', '" + text + "'), " + marlo::test::tutorialsShownRows());
    auto out = run.script("advance 1\ndump\nprefs user_item_db.corrupt\nrelaunch\nadvance 1\ndump\n");
    ASSERT_EQ(out.status, 0) << out.stderrText;
    ASSERT_EQ(out.lines.size(), 3u);
    const auto& kept = out.lines[0]["items"];
    ASSERT_EQ(kept.size(), 4u);
    EXPECT_EQ(kept[2]["master_id"], 111);
    EXPECT_EQ(kept[2]["x"], 3.0) << "brought inside the tank";
    EXPECT_EQ(kept[3]["master_id"], 113);
    EXPECT_EQ(out.lines[0]["tickers"][0]["text"], "1 of your items could not be read")
        << out.lines[0]["tickers"];
    EXPECT_NE(out.stderrText.find("saved item 3 could not be read and is left out"), std::string::npos);
    EXPECT_EQ(out.lines[1]["string"], text) << "the text as it was";
    EXPECT_EQ(out.lines[2]["items"], kept) << "the repaired list was saved";
    for (const auto& strip : out.lines[2]["tickers"])
        EXPECT_NE(strip["text"], "1 of your items could not be read") << "told once";
}

}  // namespace
