// `marlo --export` and `marlo --import` as the player runs them: a save carried from one data
// folder to another, files the game must refuse, and imports killed at random instants.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "platform/store/PreferenceFile.h"
#include "save/KeyDefine.h"
#include "save/SaveArchive.h"
#include "save/SaveWrapper.h"
#include "support/ChildProcess.h"
#include "support/DriverRun.h"

namespace {

namespace fs = std::filesystem;
using marlo::test::ChildProcess;
using marlo::test::DriverRun;
using platform::PreferenceFile;

// One fixed clock and zone for both games, so that their dumps can differ only by what is saved.
const std::string LATER = "--now 2026-01-03T12:00:00Z --tz-offset 0";

struct Transfer {
    int status = -1;
    std::string out, err;
};

// One run of `marlo ARGS --data-dir DIR`.
Transfer transfer(const DriverRun& run, const std::vector<std::string>& args) {
    // The data folder goes last, so a test's args come right after the program name. A bare
    // --export is therefore followed by --data-dir, not by the end of the line.
    std::vector<std::string> argv = {MARLO_EXE};
    argv.insert(argv.end(), args.begin(), args.end());
    argv.insert(argv.end(), {"--data-dir", run.dataDir().string()});
    const fs::path out = run.file("transfer.out"), err = run.file("transfer.err");
    ChildProcess child(argv, out, err);
    Transfer t;
    t.status = child.wait(std::chrono::seconds(60)).value_or(-1);
    t.out = ChildProcess::read(out);
    t.err = ChildProcess::read(err);
    return t;
}

std::string bytesOf(const fs::path& file) {
    return ChildProcess::read(file);
}

// A save with a played animal and two owned decorations.
void playAndDecorate(DriverRun& run) {
    auto out = run.script("key f\nadvance 8\nclock 7200\nadvance 1\n");
    ASSERT_EQ(out.status, 0) << out.stderrText;
    // The items are written straight into the store once the script's process has ended, so no
    // shop visit is needed. Their fields run id, master id, x, y, 11 for active, type and order.
    PreferenceFile prefs(run.dataDir() / "prefs.db");
    const std::vector<UserItem> items = {{1, 101, 1.5f, -2.0f, 11, 1, 3}, {2, 103, -1.0f, -3.5f, 11, 1, 4}};
    prefs.write({{KeyDefine::USER_ITEM_DB, SaveWrapper::serialize(items)}}, false);
}

TEST(SaveTransferScenarioTest, AnExportImportedIntoAnotherDataFolderGivesTheSameGame) {
    DriverRun home, other;
    playAndDecorate(home);
    const std::string file = home.file("momo.marlosave");
    Transfer exported = transfer(home, {"--export", file});
    ASSERT_EQ(exported.status, 0) << exported.err;
    EXPECT_NE(exported.out.find(file), std::string::npos) << exported.out;

    Transfer imported = transfer(other, {"--import", file});
    ASSERT_EQ(imported.status, 0) << imported.err;
    EXPECT_TRUE(other.dataFiles("prefs.before-import-").empty()) << "there was no save to keep";

    auto there = home.script("dump\n", LATER);
    auto here = other.script("dump\n", LATER);
    ASSERT_EQ(there.status, 0) << there.stderrText;
    ASSERT_EQ(here.status, 0) << here.stderrText;
    // Two new games could give equal dumps as well, so the imported one must first show the two
    // items and a fullness that is not 70.
    EXPECT_EQ(here.lines.at(0)["items"].size(), 2u);
    EXPECT_NE(here.lines.at(0)["grow"]["fullness"], 70.0);
    EXPECT_EQ(here.lines.at(0), there.lines.at(0));
}

TEST(SaveTransferScenarioTest, ImportingOverASaveKeepsItUnderADatedName) {
    DriverRun home, other;
    playAndDecorate(home);
    const std::string file = home.file("momo.marlosave");
    ASSERT_EQ(transfer(home, {"--export", file}).status, 0);
    ASSERT_EQ(other.script("advance 1\n").status, 0);
    // Read before the import replaces the store. The kept file is compared with it by values, not
    // bytes, as a copy may be laid out differently.
    const auto before = PreferenceFile(other.dataDir() / "prefs.db").takeLoaded();

    Transfer imported = transfer(other, {"--import", file});
    ASSERT_EQ(imported.status, 0) << imported.err;
    auto kept = other.dataFiles("prefs.before-import-");
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_NE(imported.out.find(kept[0].string()), std::string::npos) << imported.out;
    EXPECT_EQ(PreferenceFile(kept[0]).takeLoaded(), before);
}

// Imports in the same second are numbered -2, -3...; of five, the three newest stay, the last of
// them the save the fifth replaced.
TEST(SaveTransferScenarioTest, RepeatedImportsKeepTheThreeNewestSaves) {
    DriverRun home, other;
    playAndDecorate(home);
    const std::string file = home.file("momo.marlosave");
    ASSERT_EQ(transfer(home, {"--export", file}).status, 0);
    ASSERT_EQ(other.script("advance 1\n").status, 0);
    std::vector<std::string> reported;
    for (int i = 0; i < 5; ++i) {
        Transfer imported = transfer(other, {"--import", file});
        ASSERT_EQ(imported.status, 0) << imported.err;
        // reported[i] is the output of import i, which names the backup it made: of the folder's
        // own save for i = 0, of the save imported before it from then on.
        reported.push_back(imported.out);
    }
    auto kept = other.dataFiles("prefs.before-import-");
    ASSERT_EQ(kept.size(), 3u);
    // The reports of imports 2, 3 and 4 must each name one file still there; the backups of 0 and
    // 1 are the ones expected to be dropped.
    for (int i = 2; i < 5; ++i) {
        auto named = std::count_if(kept.begin(), kept.end(), [&](const fs::path& p) {
            return reported[i].find(p.string()) != std::string::npos;
        });
        EXPECT_EQ(named, 1) << "import " << i << " reported " << reported[i];
    }
}

TEST(SaveTransferScenarioTest, FilesTheGameDoesNotTakeAreRefusedAndNothingChanges) {
    DriverRun home, other;
    playAndDecorate(home);
    ASSERT_EQ(other.script("advance 1\n").status, 0);
    const std::string good = home.file("good.marlosave");
    ASSERT_EQ(transfer(home, {"--export", good}).status, 0);
    const std::string text = bytesOf(good);
    std::mt19937 rng(18);
    std::string flipped = text;
    size_t at = std::uniform_int_distribution<size_t>(0, text.size() - 1)(rng);
    // Turning one bit over always changes the byte, for example '1' (0x31) into '5' (0x35),
    // wherever the drawn position falls.
    flipped[at] = static_cast<char>(flipped[at] ^ 0x04);
    std::string newer = text;
    // 12 is the length of the text searched for, comma included, so a version such as 10 would not
    // match. If the text is missing, replace throws out_of_range and the test fails instead of
    // importing an unchanged file.
    newer.replace(newer.find("\"version\":1,"), 12, "\"version\":2,");
    std::string random(4096, '\0');
    for (char& c : random)
        c = static_cast<char>(rng());
    // The changed byte can fall anywhere in the text, so its case expects just the general
    // message, while the others name their reason.
    const struct {
        std::string name, bytes, says;
    } cases[] = {
        {"one byte changed", flipped, "Cannot import"},
        {"cut short", text.substr(0, text.size() / 2), "damaged"},
        {"newer format", newer, "newer version"},
        {"random bytes", random, "not a Marlo save file"},
    };
    // The raw bytes are kept, so a refused import that rewrote the same values in another layout
    // would be noticed too.
    const std::string store = bytesOf(other.dataDir() / "prefs.db");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string file = other.file("bad.marlosave");
        std::ofstream(file, std::ios::binary) << c.bytes;
        Transfer t = transfer(other, {"--import", file});
        EXPECT_EQ(t.status, 2);
        EXPECT_NE(t.err.find(c.says), std::string::npos) << t.err;
        EXPECT_NE(t.err.find("Your save was not changed"), std::string::npos) << t.err;
        EXPECT_EQ(bytesOf(other.dataDir() / "prefs.db"), store);
        EXPECT_TRUE(other.dataFiles("prefs.before-import-").empty());
    }
}

// Only a regular file, or a new one, is written: a pipe, a device or a link stays what it is.
TEST(SaveTransferScenarioTest, AnExportOntoWhatIsNoRegularFileIsRefused) {
    DriverRun run;
    ASSERT_EQ(run.script("advance 1\n").status, 0);
    const fs::path pipe = run.file("pipe"), device = run.file("null"), link = run.file("link");
    // Nothing reads this pipe, so an export that opened it for writing would block until
    // transfer's 60 seconds ran out.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    fs::create_symlink("/dev/null", device);
    // This link dangles: writing through it would create its target, which must still be absent at
    // the end. The link to /dev/null would swallow an export without a trace.
    fs::create_symlink(run.file("elsewhere"), link);
    for (const auto& [target, says] :
         {std::pair{pipe, "it is a named pipe"}, std::pair{device, "it is a symbolic link"},
          std::pair{link, "it is a symbolic link"}}) {
        Transfer t = transfer(run, {"--export", target.string()});
        EXPECT_EQ(t.status, 2) << target;
        EXPECT_NE(t.err.find(says), std::string::npos) << t.err;
        EXPECT_TRUE(fs::is_symlink(target) || fs::is_fifo(target)) << target;
    }
    EXPECT_TRUE(fs::is_fifo(pipe));
    EXPECT_FALSE(fs::exists(run.file("elsewhere")));
    EXPECT_EQ(transfer(run, {"--export", run.file("new.marlosave")}).status, 0);
    EXPECT_EQ(transfer(run, {"--export", run.file("new.marlosave")}).status, 0) << "over a regular file";
}

// A save larger than an import reads (a tank far beyond anything the shop sells) is not exported:
// the file would never come back.
TEST(SaveTransferScenarioTest, ASaveTooLargeToImportIsNotExported) {
    DriverRun run;
    ASSERT_EQ(run.script("advance 1\n").status, 0);
    // This one value is already MAX_BYTES long, so its key and the format around it take the
    // archive over the limit.
    PreferenceFile(run.dataDir() / "prefs.db")
        .write({{"ballast", std::string(SaveArchive::MAX_BYTES, 'a')}}, false);
    const fs::path file = run.file("big.marlosave");
    Transfer t = transfer(run, {"--export", file.string()});
    EXPECT_EQ(t.status, 1);
    EXPECT_NE(t.err.find("larger than an import reads"), std::string::npos) << t.err;
    EXPECT_FALSE(fs::exists(file));
}

// An import killed half way leaves its new file and a backup copy beside the save; the next
// import or launch clears them, and the save stays as it was.
TEST(SaveTransferScenarioTest, WhatAnInterruptedImportLeftIsRemovedLater) {
    DriverRun run;
    ASSERT_EQ(run.script("advance 1\n").status, 0);
    // The import's new file and an unfinished backup, each with a side file of the kind SQLite
    // puts next to a database. A side file has to go along with the file it belongs to.
    const std::vector<std::string> leftovers = {"prefs.db.import", "prefs.db.import-wal",
                                                "prefs.before-import-2026-01-01-000000.db.part",
                                                "prefs.before-import-2026-01-01-000000.db.part-journal"};
    for (const std::string& name : leftovers)
        std::ofstream(run.dataDir() / name) << "half";
    // The same name without .part is a finished backup, which the clearing must leave alone.
    std::ofstream(run.dataDir() / "prefs.before-import-2026-01-01-000000.db") << "a whole backup";
    ASSERT_EQ(run.script("advance 1\n").status, 0);
    for (const std::string& name : leftovers)
        EXPECT_FALSE(fs::exists(run.dataDir() / name)) << name << " after a launch";
    EXPECT_TRUE(fs::exists(run.dataDir() / "prefs.before-import-2026-01-01-000000.db"));

    // Now an import does the clearing instead of a launch. With the leftover there at the start,
    // the bad file must still be refused and the good one still taken.
    std::ofstream(run.dataDir() / leftovers[0]) << "half";
    std::ofstream(run.file("bad.marlosave")) << "not a save";
    EXPECT_EQ(transfer(run, {"--import", run.file("bad.marlosave")}).status, 2);
    const std::string good = run.file("good.marlosave");
    ASSERT_EQ(transfer(run, {"--export", good}).status, 0);
    EXPECT_EQ(transfer(run, {"--import", good}).status, 0);
    EXPECT_FALSE(fs::exists(run.dataDir() / leftovers[0])) << "after an import";
}

TEST(SaveTransferScenarioTest, BadTransferCommandLinesAreUsageErrors) {
    DriverRun run;
    // In turn: both transfers at once, a transfer mixed with options for a scripted run, an empty
    // file name, and no file name.
    const std::vector<std::vector<std::string>> cases = {
        {"--export", "a", "--import", "b"},
        {"--export", "a", "--headless", "--script", "-"},
        {"--import", ""},
        {"--export"},
    };
    for (const auto& args : cases) {
        Transfer t = transfer(run, args);
        EXPECT_EQ(t.status, 2) << args[0] << " " << args.size();
        EXPECT_NE(t.err.find("usage"), std::string::npos) << t.err;
    }
    Transfer help = transfer(run, {"--help"});
    EXPECT_NE(help.out.find("--export FILE"), std::string::npos);
    EXPECT_NE(help.out.find("--import FILE"), std::string::npos);
}

// Imports back and forth between two saves, each killed at a random instant of its run: every
// time the data folder must hold exactly one of the two saves, and both must have happened.
TEST(SaveTransferScenarioTest, AnImportKilledAtAnyInstantLeavesTheOldSaveOrTheNew) {
    constexpr int KILLS = 30;
    DriverRun run;
    SaveArchive::Values saves[2];
    for (int s = 0; s < 2; ++s) {
        // The saves share key_0 to key_1999 with different values, such as 5 and 100005 for key_5,
        // and each has a long text under a key the other lacks. A store mixing the two would equal
        // neither.
        for (int i = 0; i < 2000; ++i)
            saves[s]["key_" + std::to_string(i)] = int64_t{s * 100000 + i};
        saves[s]["only_in_" + std::to_string(s)] = std::string(20000, static_cast<char>('a' + s));
    }
    const std::string files[2] = {run.file("zero.marlosave"), run.file("one.marlosave")};
    for (int s = 0; s < 2; ++s)
        std::ofstream(files[s], std::ios::binary) << SaveArchive::write(saves[s]);
    const fs::path store = run.dataDir() / "prefs.db";

    // How long one whole import over a save takes here, for the range of kill instants.
    ASSERT_EQ(transfer(run, {"--import", files[0]}).status, 0);
    auto start = std::chrono::steady_clock::now();
    ASSERT_EQ(transfer(run, {"--import", files[1]}).status, 0);
    const auto whole = std::chrono::steady_clock::now() - start;
    // Thirty percent more than a whole import: if that took 100 ms, the kill comes between 0 and
    // 130 ms, so some runs can end before it and count as swapped.
    const auto longest = std::chrono::duration_cast<std::chrono::microseconds>(whole) * 13 / 10;

    std::mt19937 rng(9);
    int current = 1, swapped = 0, kept = 0;
    for (int kill = 0; kill < KILLS; ++kill) {
        const int next = 1 - current;
        // Started here and not through transfer, which would wait for the run to end.
        ChildProcess child({MARLO_EXE, "--import", files[next], "--data-dir", run.dataDir().string()},
                           run.file("kill.out"), run.file("kill.err"));
        std::this_thread::sleep_for(
            std::chrono::microseconds(std::uniform_int_distribution<int64_t>(0, longest.count())(rng)));
        child.signal(SIGKILL);
        // The store is opened only after this wait. The status is not checked, since a run may
        // also finish before the kill.
        child.wait(std::chrono::seconds(30));

        const auto found = PreferenceFile(store).takeLoaded();
        // The new save becomes the one in place, so the next import heads back to the other. If
        // the old one is found, the same import is tried again.
        if (found == saves[next]) {
            current = next;
            ++swapped;
        } else {
            ASSERT_EQ(found, saves[current]) << "kill " << kill << ": neither save";
            ++kept;
        }
    }
    // Kills all falling on one side would leave the other outcome untested.
    EXPECT_GT(swapped, 0);
    EXPECT_GT(kept, 0);
}

}  // namespace
