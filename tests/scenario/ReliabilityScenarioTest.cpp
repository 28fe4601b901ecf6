// Whatever the player's machine, clock, disk or script does, the game keeps the save whole, says
// clearly what is wrong, and goes on.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>

#include "growth/GrowModel.h"
#include "platform/store/PreferenceFile.h"
#include "platform/store/PreferenceStore.h"
#include "platform/store/Sqlite.h"
#include "save/KeyDefine.h"
#include "save/SaveWrapper.h"
#include "scene/GameScene.h"
#include "support/ChildProcess.h"
#include "support/DriverRun.h"
#include "support/TestContext.h"
#include "support/TutorialsShown.h"
#include "ui/DialogManager.h"

namespace {

namespace fs = std::filesystem;
using marlo::test::ChildProcess;
using marlo::test::DriverRun;
using platform::Sqlite;

const std::string CLOCK = "--now 2026-01-01T00:00:00Z --tz-offset 0 ";

void userConfig(const DriverRun& run, const std::string& text) {
    std::ofstream(run.dataDir() / "config.json", std::ios::binary) << text;
}

// Each bad input is refused or repaired with a line that says what was wrong, and the exit status
// tells a bad command line or script (2) from a run that went on (0).
TEST(ReliabilityScenarioTest, BadInputIsRefusedWithItsLine) {
    enum class Where { Stdout, Stderr };
    struct Case {
        std::string options;
        std::string script;
        std::function<void(DriverRun&)> setup;
        int status;
        Where where;
        std::string line;      // in the JSON error line on stdout, or in stderr
        std::string notInLog;  // must not be in stderr
    } cases[] = {
        // The command line.
        {"--fps 4294967356", "dump\n", {}, 2, Where::Stderr, "bad value for --fps: 4294967356", ""},
        {"--fps 0", "dump\n", {}, 2, Where::Stderr, "bad value for --fps: 0", ""},
        {"--tz-offset 4294967296",
         "dump\n",
         {},
         2,
         Where::Stderr,
         "bad value for --tz-offset: 4294967296",
         ""},
        {"--now 2026-01-01T00:00:99Z",
         "dump\n",
         {},
         2,
         Where::Stderr,
         "bad value for --now: 2026-01-01T00:00:99Z",
         ""},
        {"--now 0000-06-01T00:00:00Z",
         "dump\n",
         {},
         2,
         Where::Stderr,
         "bad value for --now: 0000-06-01T00:00:00Z",
         ""},
        {"--now 2025-02-29T00:00:00Z", "dump\n", {}, 2, Where::Stderr, "bad value for --now: 2025-02-29", ""},
        {"--now +026-01-01T00:00:00Z", "dump\n", {}, 2, Where::Stderr, "bad value for --now: +026", ""},
        {"--data-dir ''", "dump\n", {}, 2, Where::Stderr, "bad value for --data-dir: \n", ""},
        {"--seed -1", "dump\n", {}, 2, Where::Stderr, "bad value for --seed: -1", ""},
        // Script arguments outside their bounds.
        {"", "advance 1e40\n", {}, 2, Where::Stdout, "out of range for advance: 1e40", ""},
        {"", "advance 1e12\n", {}, 2, Where::Stdout, "out of range for advance: 1e12", ""},
        {"", "frames 1e40\n", {}, 2, Where::Stdout, "out of range for frames: 1e40", ""},
        {"", "tap 1e40 0\n", {}, 2, Where::Stdout, "out of range for tap: 1e40", ""},
        {"", "drag 0 0 1 1 1e9\n", {}, 2, Where::Stdout, "out of range for drag: 1e9", ""},
        {"", "clock 1e12\n", {}, 2, Where::Stdout, "out of range for clock: 1e12", ""},
        {"", "clock -9e11\n", {}, 2, Where::Stdout, "out of range for clock: -9e11", ""},
        {"", "advance nan\n", {}, 2, Where::Stdout, "not a number: nan", ""},
        // Tiny numbers are numbers too: they run, as zero where a float cannot hold them.
        {"", "tap 1e-50 0\ndrag 0 0 1e-45 0 1e-300\nadvance 1e-300\n", {}, 0, Where::Stderr, "", ""},
        // Clocks far outside the calendar stop at its ends; every date saved reads back.
        {"", "clock -7e10\nadvance 2\nrelaunch\nadvance 2\n", {}, 0, Where::Stderr, "", "unreadable"},
        {"--now 9999-12-31T23:59:00Z",
         "advance 120\nclock 4e11\nadvance 2\nrelaunch\nadvance 2\n",
         {},
         0,
         Where::Stderr,
         "",
         "unreadable"},
        // The data folder's settings file.
        {"", "dump\n", [](DriverRun& r) { userConfig(r, R"({"share_url": 5})"); }, 0, Where::Stderr,
         "[ERR] config.json refused (share_url must be a text); the shipped settings stand", ""},
        {"", "dump\n", [](DriverRun& r) { userConfig(r, std::string(70000, ' ') + "{}"); }, 0, Where::Stderr,
         "[ERR] config.json refused (larger than 64 KiB)", ""},
        {"", "dump\n", [](DriverRun& r) { userConfig(r, std::string(30000, '[') + std::string(30000, ']')); },
         0, Where::Stderr, "[ERR] config.json refused (nested deeper than 6 levels)", ""},
        // Files of the data folder that are no regular file: refused or moved aside, never waited on
        // or followed.
        {"", "dump\n", [](DriverRun& r) { ::mkfifo((r.dataDir() / "config.json").c_str(), 0600); }, 0,
         Where::Stderr, "[ERR] config.json refused (it is a named pipe); the shipped settings stand", ""},
        {"", "dump\n",
         [](DriverRun& r) { std::filesystem::create_symlink("config.json", r.dataDir() / "config.json"); }, 0,
         Where::Stderr, "[ERR] config.json refused (it is a symbolic link)", ""},
        {"", "dump\n", [](DriverRun& r) { ::mkfifo((r.dataDir() / "prefs.db").c_str(), 0600); }, 0,
         Where::Stderr, "prefs.db cannot be read (it is a named pipe); it was moved to", ""},
        {"", "dump\n",
         [](DriverRun& r) {
             r.presetPrefs("('point_key', 5)");
             ::mkfifo((r.dataDir() / "prefs.db-wal").c_str(), 0600);
         },
         0, Where::Stderr, "prefs.db cannot be read (prefs.db-wal: it is a named pipe)", ""},
        {"", "dump\n", [](DriverRun& r) { ::mkfifo((r.dataDir() / "layout.db").c_str(), 0600); }, 0,
         Where::Stderr, "[ERR] database layout.db refused (it is a named pipe); it was moved to", ""},
        // A config value that means nothing: refused alone.
        {"", "dump\n", [](DriverRun& r) { userConfig(r, R"({"secret_code": ""})"); }, 0, Where::Stderr,
         "[ERR] config.json: secret_code (it may not be empty) refused; the shipped value stands", ""},
        // Script arguments the game has no use for.
        {"", "key nosuchkey\n", {}, 2, Where::Stdout, "unknown key: nosuchkey", ""},
        {"", "type \"\xc3\x28\"\n", {}, 2, Where::Stdout, "not UTF-8 text for type", ""},
        // Saved values of the wrong kind or range.
        {"", "dump\n", [](DriverRun& r) { r.presetPrefs("('point_key', 'ten')"); }, 0, Where::Stderr,
         "[ERR] saved value of point_key unreadable (a text, not an int), kept under point_key.corrupt", ""},
        {"", "dump\n", [](DriverRun& r) { r.presetPrefs("('point_key', 99999999999)"); }, 0, Where::Stderr,
         "saved value of point_key unreadable (the whole number 99999999999, not an int)", ""},
        {"", "dump\n", [](DriverRun& r) { r.presetPrefs("('grow_fullness_key', x'00')"); }, 0, Where::Stderr,
         "saved value of grow_fullness_key unreadable (bytes, not a float)", ""},
        {"", "dump\n", [](DriverRun& r) { r.presetPrefs("('grow_fullness_key', -1.0)"); }, 0, Where::Stderr,
         "saved value of grow_fullness_key unreadable (the real number -1.000000, outside 0 to 100)", ""},
        {"", "dump\n", [](DriverRun& r) { r.presetPrefs("('grow_lifetime_key', 5)"); }, 0, Where::Stderr,
         "saved value of grow_lifetime_key unreadable (the whole number 5, not a text)", ""},
    };
    for (const auto& c : cases) {
        DriverRun run;
        if (c.setup) c.setup(run);
        auto out = run.script(c.script, CLOCK + c.options);
        SCOPED_TRACE(c.options + " | " + c.script);
        EXPECT_EQ(out.status, c.status) << out.stderrText;
        if (c.where == Where::Stdout) {
            ASSERT_FALSE(out.lines.empty());
            EXPECT_EQ(out.lines.back()["line"], 1);
            EXPECT_NE(out.lines.back()["error"].get<std::string>().find(c.line), std::string::npos)
                << out.lines.back();
        } else {
            EXPECT_NE(out.stderrText.find(c.line), std::string::npos) << out.stderrText;
        }
        if (!c.notInLog.empty()) {
            EXPECT_EQ(out.stderrText.find(c.notInLog), std::string::npos) << out.stderrText;
        }
    }
}

// A fullness saved out of its range is set aside and read as absent: the animal lives on.
TEST(ReliabilityScenarioTest, AnOutOfRangeFullnessIsNoDeath) {
    DriverRun run;
    run.presetPrefs(marlo::test::tutorialsShownRows() +
                    ", ('grow_fullness_key', -1.0), ('grow_cleaness_key', 150.0)");
    auto out = run.script("advance 1\ndump\nprefs grow_fullness_key.corrupt\n", CLOCK);
    ASSERT_EQ(out.status, 0) << out.stderrText;
    ASSERT_EQ(out.lines.size(), 2u);
    EXPECT_EQ(out.lines[0]["grow"]["is_dead"], false);
    EXPECT_NEAR(out.lines[0]["grow"]["fullness"].get<float>(), 70, 0.1);
    EXPECT_NEAR(out.lines[0]["grow"]["cleaness"].get<float>(), 70, 0.1);
    EXPECT_TRUE(out.lines[0]["dialog"].is_null());
    EXPECT_EQ(out.lines[1]["float"], -1.0);
}

// A broken master stops the boot with its reason once in the log and as the script's error.
TEST(ReliabilityScenarioTest, ABrokenMasterIsTheBootsErrorOnce) {
    DriverRun run;
    const std::filesystem::path assets = run.file("assets");
    std::filesystem::copy(MARLO_GEN_ASSET_DIR, assets, std::filesystem::copy_options::recursive);
    std::ofstream(assets / "Jsons" / "item_master.json") << "[{\"master_id\": 1,";
    run.setCommandPrefix("MARLO_ASSETS='" + assets.string() + "' ");
    auto out = run.script("dump\n", CLOCK);
    EXPECT_EQ(out.status, 1);
    ASSERT_EQ(out.lines.size(), 1u);
    const std::string why = out.lines[0]["error"];
    EXPECT_EQ(why.rfind("master Jsons/item_master is not valid JSON", 0), 0u) << why;
    const std::string& err = out.stderrText;
    size_t first = err.find(why);
    EXPECT_NE(first, std::string::npos) << err;
    EXPECT_EQ(err.find(why, first + 1), std::string::npos) << "said once: " << err;
}

TEST(ReliabilityScenarioTest, OutputIsValidJsonForAnyBytes) {
    DriverRun run;
    auto out = run.script("prefs \"\xff\xfe key\"\nfly\xff\ntype \"\xc3\x28\"\n", CLOCK);
    EXPECT_EQ(out.status, 2);
    ASSERT_EQ(out.lines.size(), 1u);
    EXPECT_FALSE(out.lines[0].is_discarded());
    EXPECT_EQ(out.lines[0]["error"], "unknown command: fly\xEF\xBF\xBD");

    DriverRun second;
    out = second.script("prefs \"\xff\xfe key\"\n", CLOCK);
    EXPECT_EQ(out.status, 0) << out.stderrText;
    ASSERT_EQ(out.lines.size(), 1u);
    EXPECT_EQ(out.lines[0]["key"], "\xEF\xBF\xBD\xEF\xBF\xBD key");
}

// A run of a whole day is stopped by the signal at the next frame and ends as a run does: the
// stop is reported, the store is closed (its journal folded back into the file).
TEST(ReliabilityScenarioTest, SigtermAndSigintEndAHeadlessRunCleanly) {
    for (int sig : {SIGTERM, SIGINT}) {
        DriverRun run;
        std::ofstream(run.file("day.txt")) << "advance 86400\n";
        fs::path db = run.dataDir() / "prefs.db";
        ChildProcess game({MARLO_EXE, "--headless", "--script", run.file("day.txt"), "--data-dir",
                           run.dataDir().string(), "--now", "2026-01-01T00:00:00Z"},
                          run.file("out.txt"), run.file("err.txt"));
        // Playing once the growth model has saved.
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!fs::exists(db) && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        game.signal(sig);
        auto status = game.wait(std::chrono::seconds(30));
        ASSERT_TRUE(status) << "still running after the signal " << sig;
        EXPECT_EQ(*status, 128 + sig) << ChildProcess::read(run.file("err.txt"));
        std::string name = sig == SIGTERM ? "SIGTERM" : "SIGINT";
        EXPECT_EQ(ChildProcess::read(run.file("out.txt")),
                  "{\"error\":\"stopped by " + name + "\",\"line\":1}\n");
        EXPECT_FALSE(fs::exists(db.string() + "-wal")) << name;
        Sqlite file(db);
        platform::SqliteStatement rows = file.prepare("SELECT count(*) FROM prefs");
        ASSERT_TRUE(rows.step());
        EXPECT_GT(rows.columnInt(0), 5);
        rows.reset();
    }
}

// Root writes anywhere, whatever the modes say: the game then runs where the folder is mounted
// read-only (its own mount namespace), or else as nobody.
std::string readOnlyFor(const fs::path& dir) {
    if (geteuid() != 0) return "";
    if (std::system("unshare -m true 2>/dev/null") != 0)
        return "setpriv --reuid=65534 --regid=65534 --clear-groups ";
    std::string d = "'" + dir.string() + "'";
    return "unshare -m sh -c 'mount --bind \"$1\" \"$1\" && mount -o remount,bind,ro \"$1\" \"$1\" && shift "
           "&& exec \"$@\"' "
           "marlo " +
           d + " ";
}

std::string fileBytes(const fs::path& file) {
    return ChildProcess::read(file);
}

// The saved animal is still shown from a folder that cannot be written; the player is told once,
// and the log says it once, however long the run.
TEST(ReliabilityScenarioTest, AReadOnlyDataFolderShowsTheSavedAnimal) {
    DriverRun run;
    auto first = run.script("clock 172800\nadvance 1\ndump\n", CLOCK);
    ASSERT_EQ(first.status, 0) << first.stderrText;
    const auto& saved = first.lines[0]["grow"];
    ASSERT_EQ(saved["days"], 3);

    fs::path db = run.dataDir() / "prefs.db";
    std::string before = fileBytes(db);
    chmod(db.c_str(), 0444);
    chmod(run.dataDir().c_str(), 0555);
    run.setCommandPrefix(readOnlyFor(run.dataDir()));
    auto out = run.script("advance 1\ndump\ndialog OK\nadvance 600\ndump\n",
                          "--now 2026-01-03T00:00:02Z --tz-offset 0");
    chmod(run.dataDir().c_str(), 0755);
    ASSERT_EQ(out.status, 0) << out.stderrText;
    ASSERT_EQ(out.lines.size(), 2u);

    const auto& shown = out.lines[0];
    EXPECT_EQ(shown["grow"]["name"], saved["name"]);
    EXPECT_EQ(shown["grow"]["days"], 3);
    EXPECT_NEAR(shown["grow"]["fullness"].get<float>(), saved["fullness"].get<float>(), 0.01);
    ASSERT_TRUE(shown["dialog"].is_object()) << shown;
    EXPECT_EQ(shown["dialog"]["title"], "Progress can't be saved");
    EXPECT_TRUE(out.lines[1]["dialog"].is_null());
    EXPECT_EQ(out.lines[1]["dialogs_waiting"], 0);

    // Ten minutes of play, twenty saves a second: one line about the store.
    size_t lines = 0;
    for (size_t at = out.stderrText.find("preferences:"); at != std::string::npos;
         at = out.stderrText.find("preferences:", at + 1))
        ++lines;
    EXPECT_EQ(lines, 1u) << out.stderrText;
    EXPECT_NE(out.stderrText.find("cannot be written"), std::string::npos) << out.stderrText;
    EXPECT_EQ(fileBytes(db), before);
}

// Another program holds the store's write lock for seconds: the frames go on with the brief
// waits of the store's commits only, and what was saved meanwhile lands once the lock goes.
TEST(ReliabilityScenarioTest, AStoreLockedByAnotherProgramKeepsThePaceAndTheValueLands) {
    marlo::test::TestContext t;
    // No tutorial: any dialog on screen would be the save failure's.
    marlo::test::markTutorialsShown();
    marlo::GameScene::build(t.ctx());
    t.frames(2);
    platform::PreferenceStore& prefs = t.ctx().prefs();
    auto* grow = t.ctx().scene().findOf<GrowModel>();
    ASSERT_TRUE(grow);

    Sqlite other(t.dataDir() / "prefs.db");
    other.exec("BEGIN IMMEDIATE");
    other.exec("INSERT OR REPLACE INTO prefs VALUES ('other_program', 1)");
    const double lockedSeconds = 4;
    t.seconds(lockedSeconds / 2);
    grow->attachFullness(20);
    float fed = grow->param.fullness;
    t.seconds(lockedSeconds / 2);
    EXPECT_TRUE(prefs.unsaved());
    EXPECT_GT(prefs.lockedCommits(), 0);
    // Every commit that met the lock gave up after its brief wait: all of them together cost a
    // few hundredths of the time the frames cover.
    EXPECT_LE(prefs.lockedCommits() * platform::PreferenceFile::LOCK_WAIT_MS, lockedSeconds * 1000 * 0.05);
    EXPECT_FALSE(prefs.cannotSave());
    EXPECT_EQ(SaveWrapper::getFloat(KeyDefine::FULLNESS_KEY), grow->param.fullness);
    EXPECT_LT(grow->param.fullness, fed);
    EXPECT_TRUE(t.ctx().scene().findOf<DialogManager>()->waitingCount() == 0 &&
                !t.ctx().scene().findOf<DialogManager>()->window());

    other.exec("ROLLBACK");
    t.seconds(1);
    EXPECT_FALSE(prefs.unsaved());
    Sqlite reader(t.dataDir() / "prefs.db");
    platform::SqliteStatement row = reader.prepare("SELECT value FROM prefs WHERE key = 'grow_fullness_key'");
    ASSERT_TRUE(row.step());
    EXPECT_EQ(static_cast<float>(row.columnDouble(0)), SaveWrapper::getFloat(KeyDefine::FULLNESS_KEY));
    row.reset();
    int storeLines = 0;
    for (const auto& line : t.ctx().log().pending())
        storeLines += line.find("preferences:") != std::string::npos;
    EXPECT_EQ(storeLines, 1);
}

}  // namespace
