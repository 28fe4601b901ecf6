/*
 * Tests the preference store against a real SQLite file in a temporary folder of its own. Most
 * tests write through a PreferenceStore, then look at the result twice: through the store's
 * getters, and through a separate connection that sees only what has been committed. Reopening the
 * file shows what lasts beyond one store. Other tests put the file in trouble first, with a
 * foreign lock, garbage content, a missing folder or values written by hand, and check that the
 * store keeps working and reports the problem in the log.
 */
#include "platform/store/PreferenceStore.h"

#include <gtest/gtest.h>

#include <climits>
#include <fstream>
#include <limits>
#include <random>
#include <stdexcept>

#include "platform/core/Log.h"
#include "platform/store/PreferenceFile.h"
#include "platform/store/Sqlite.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

class PreferenceStoreTest : public ::testing::Test {
protected:
    PreferenceStoreTest() {
        std::random_device rd;
        // Two random numbers in the name keep test processes that run side by side out of each
        // other's folders.
        dir = fs::temp_directory_path() / ("marlo-prefs-" + std::to_string(rd()) + std::to_string(rd()));
        fs::create_directories(dir);
        log.setEcho(false);
    }
    ~PreferenceStoreTest() override {
        std::error_code ec;
        // Stores are locals of the test bodies, so they have closed their files by the time the
        // folder is removed.
        fs::remove_all(dir, ec);
    }

    fs::path file() const { return dir / "prefs.db"; }

    // What another process would see in the file right now.
    int committedCount() {
        Sqlite other(file());
        // The table must exist by now, so a store or the test itself has to have created it before
        // this is called.
        SqliteStatement count = other.prepare("SELECT count(*) FROM prefs");
        count.step();
        int n = count.columnInt(0);
        // Ends the read, so this connection holds no snapshot open; the number was copied out
        // before.
        count.reset();
        return n;
    }

    int loggedLines(const std::string& prefix) const {
        int n = 0;
        for (const auto& line : log.pending())
            n += line.rfind(prefix, 0) == 0;
        return n;
    }

    bool loggedError() const {
        for (const auto& line : log.pending()) {
            if (line.rfind("[ERR] ", 0) == 0) return true;
        }
        return false;
    }

    fs::path dir;
    // Outlives the stores that log into it, as they are locals of the tests.
    Log log;
};

TEST_F(PreferenceStoreTest, EachKindReadsBackExactly) {
    PreferenceStore store(file(), log);
    store.setInt("min", INT_MIN);
    store.setInt("max", INT_MAX);
    // A whole number must stay a float: getFloat gives the fallback for a value kept as an int.
    store.setFloat("whole", 3.0f);
    store.setFloat("tiny", 1e-30f);
    // The quotes would end a string literal if the value were pasted into the SQL text.
    store.setString("quoted", "it's \"x\"; DROP TABLE prefs; --");
    store.setString("empty", "");
    // The explicit length keeps the zero byte and what follows it; the plain literal would end at
    // "a".
    store.setString("nul", std::string("a\0b", 3));
    store.setString("unicode", "\xE3\x83\x9E\xE3\x83\xAB");

    EXPECT_EQ(store.getInt("min"), INT_MIN);
    EXPECT_EQ(store.getInt("max"), INT_MAX);
    EXPECT_EQ(store.getFloat("whole"), 3.0f);
    EXPECT_EQ(store.getFloat("tiny"), 1e-30f);
    EXPECT_EQ(store.getString("quoted"), "it's \"x\"; DROP TABLE prefs; --");
    EXPECT_TRUE(store.hasKey("empty"));
    // An empty string that was stored is a value, so the fallback must not replace it.
    EXPECT_EQ(store.getString("empty", "fallback"), "");
    EXPECT_EQ(store.getString("nul"), std::string("a\0b", 3));
    EXPECT_EQ(store.getString("unicode"), "\xE3\x83\x9E\xE3\x83\xAB");
}

TEST_F(PreferenceStoreTest, AbsentKeysAndOtherKindsGiveTheFallback) {
    PreferenceStore store(file(), log);
    store.setFloat("f", 2.5f);
    store.setString("s", "7");
    store.setInt("i", 7);

    EXPECT_FALSE(store.hasKey("none"));
    EXPECT_EQ(store.getInt("none"), 0);
    EXPECT_EQ(store.getInt("none", 9), 9);
    EXPECT_EQ(store.getFloat("none"), 0.0f);
    EXPECT_EQ(store.getString("none"), "");
    // A kind is kept as written: a text "7" is no int, an int is no float.
    EXPECT_EQ(store.getInt("s", -1), -1);
    EXPECT_EQ(store.getInt("f", -1), -1);
    EXPECT_EQ(store.getFloat("i", -1), -1.0f);
    EXPECT_EQ(store.getString("i", "x"), "x");

    // Writing under an existing key replaces its kind as well as its value, so the old float is
    // gone.
    store.setString("f", "now text");
    EXPECT_EQ(store.getFloat("f", -1), -1.0f);
    EXPECT_EQ(store.getString("f"), "now text");
}

TEST_F(PreferenceStoreTest, DeletesOneKeyOrAll) {
    PreferenceStore store(file(), log);
    store.setInt("a", 1);
    store.setInt("b", 2);
    store.deleteKey("a");
    // Deleting a key that does not exist is allowed and changes nothing.
    store.deleteKey("never there");
    EXPECT_FALSE(store.hasKey("a"));
    EXPECT_EQ(store.getInt("b"), 2);
    store.deleteAll();
    EXPECT_FALSE(store.hasKey("b"));
    EXPECT_EQ(committedCount(), 0);
}

TEST_F(PreferenceStoreTest, EveryWriteIsCommittedAtOnceInWalMode) {
    PreferenceStore store(file(), log);
    store.setInt("a", 1);
    // No save call comes in between: the set itself has to commit before it returns.
    EXPECT_EQ(committedCount(), 1);
    store.setString("b", "x");
    EXPECT_EQ(committedCount(), 2);

    Sqlite other(file());
    SqliteStatement mode = other.prepare("PRAGMA journal_mode");
    ASSERT_TRUE(mode.step());
    // WAL mode is recorded in the database file, so a connection that never asked for it reports
    // it too.
    EXPECT_EQ(mode.columnText(0), "wal");
    mode.reset();
}

// A commit writes each page it changed: small pages keep a save small. A file made with bigger
// pages is rewritten with small ones, every value kept and the log mode back.
TEST_F(PreferenceStoreTest, FilesGetSmallPagesAndOlderFilesAreRewrittenWithThem) {
    auto pragma = [&](const char* name) {
        // Opens a new connection for each question, so the answer comes from the file as it is
        // now.
        Sqlite other(file());
        SqliteStatement row = other.prepare(std::string("PRAGMA ") + name);
        EXPECT_TRUE(row.step());
        return row.columnText(0);
    };
    {
        PreferenceStore fresh(file(), log);
        fresh.setInt("a", 1);
    }
    EXPECT_EQ(pragma("page_size"), std::to_string(PreferenceFile::PAGE_SIZE));
    // Clears the whole folder, so no journal of the first file is left to be applied to the
    // second.
    fs::remove_all(dir);
    fs::create_directories(dir);

    std::string big(3000, 'x');
    {
        Sqlite older(file());
        // SQLite fixes the page size when it first writes the database and cannot change it in WAL
        // mode, so this comes before the other two statements.
        older.exec("PRAGMA page_size = 4096");
        older.exec("PRAGMA journal_mode = WAL");
        older.exec("CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID");
        older.exec("INSERT INTO prefs VALUES ('points', 42), ('size', 61.25), ('items', '" + big + "')");
    }
    // Makes sure the file really starts with big pages; otherwise the check after the rewrite
    // would prove nothing.
    ASSERT_EQ(pragma("page_size"), "4096");
    {
        PreferenceStore store(file(), log);
        EXPECT_EQ(store.getInt("points"), 42);
        store.setFloat("size", 62.5f);
    }
    // The store is closed by the end of its block, so this reads the finished file.
    EXPECT_EQ(pragma("page_size"), std::to_string(PreferenceFile::PAGE_SIZE));
    EXPECT_EQ(pragma("journal_mode"), "wal");
    PreferenceStore again(file(), log);
    EXPECT_EQ(again.getInt("points"), 42);
    EXPECT_EQ(again.getFloat("size"), 62.5f);
    EXPECT_EQ(again.getString("items"), big);
    EXPECT_FALSE(loggedError());
}

TEST_F(PreferenceStoreTest, ValuesSurviveClosingAndReopening) {
    for (auto durability : {PreferenceFile::Durability::AppKill, PreferenceFile::Durability::PowerLoss}) {
        // Each durability starts from an empty store; in the first round there is no file yet,
        // which remove accepts.
        fs::remove(file());
        {
            PreferenceStore store(file(), log, durability);
            store.setInt("points", 42);
            store.setFloat("size", 61.25f);
            store.setString("name", "Marlo");
        }
        PreferenceStore again(file(), log, durability);
        EXPECT_TRUE(again.persistent());
        EXPECT_EQ(again.getInt("points"), 42);
        EXPECT_EQ(again.getFloat("size"), 61.25f);
        EXPECT_EQ(again.getString("name"), "Marlo");
    }
}

TEST_F(PreferenceStoreTest, TransactionCommitsItsWritesTogether) {
    PreferenceStore store(file(), log);
    store.transaction([&] {
        store.setInt("points", 5);
        store.setString("items", "one more");
        // Inside the transaction the store sees its own writes, while the other connection still
        // finds no rows.
        EXPECT_EQ(store.getInt("points"), 5);
        EXPECT_EQ(committedCount(), 0);
    });
    EXPECT_EQ(committedCount(), 2);
}

TEST_F(PreferenceStoreTest, ExceptionUndoesTheTransactionAndPassesOn) {
    PreferenceStore store(file(), log);
    store.setInt("points", 10);
    EXPECT_THROW(store.transaction([&] {
        store.setInt("points", 0);
        store.setString("items", "bought");
        throw std::runtime_error("purchase failed");
    }),
                 std::runtime_error);
    // The overwritten value comes back and the key that was new disappears, both in what the store
    // reads.
    EXPECT_EQ(store.getInt("points"), 10);
    EXPECT_FALSE(store.hasKey("items"));
    store.setInt("after", 1);
    // The rows are points and after. The failed transaction must not stay open, or this later
    // write would not be committed.
    EXPECT_EQ(committedCount(), 2);
}

TEST_F(PreferenceStoreTest, NestedTransactionUndoesOnlyItsOwnWrites) {
    PreferenceStore store(file(), log);
    store.transaction([&] {
        store.setInt("outer", 1);
        store.transaction([&] { store.setInt("inner", 1); });
        try {
            store.transaction([&] {
                store.setInt("failed", 1);
                throw std::runtime_error("inner");
            });
        } catch (const std::runtime_error&) {
        }
        // The inner transaction that succeeded has not reached the file either; only the end of
        // the outermost one commits.
        EXPECT_EQ(committedCount(), 0);
    });
    EXPECT_EQ(store.getInt("outer"), 1);
    EXPECT_EQ(store.getInt("inner"), 1);
    EXPECT_FALSE(store.hasKey("failed"));
    // The two rows are outer and inner. The exception was caught inside the outer transaction, so
    // it undid only the write of failed.
    EXPECT_EQ(committedCount(), 2);
}

TEST_F(PreferenceStoreTest, UnreadableFileIsKeptAsideAndANewStoreWorks) {
    const std::string garbage = "this is not a database, and it must stay as it is";
    std::ofstream(file(), std::ios::binary) << garbage;
    // Declared outside the block so that the path is still known after the store has closed.
    std::optional<fs::path> aside;
    {
        PreferenceStore store(file(), log);
        // The store has a new file in place of the unreadable one and has not fallen back to
        // memory.
        EXPECT_TRUE(store.persistent());
        EXPECT_TRUE(loggedError());
        EXPECT_FALSE(store.hasKey("a"));
        store.setInt("a", 3);
        store.transaction([&] { store.setString("b", "x"); });
        aside = store.setAside();
    }
    ASSERT_TRUE(aside);
    std::ifstream in(*aside, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), garbage);
    PreferenceStore again(file(), log);
    EXPECT_EQ(again.getInt("a"), 3);
    EXPECT_EQ(again.getString("b"), "x");
    // The second store found a good file, so it had nothing to set aside.
    EXPECT_FALSE(again.setAside());
}

TEST_F(PreferenceStoreTest, MissingFolderLeavesAWorkingStoreInMemory) {
    // SQLite creates a missing file but not missing folders, so opening fails here.
    PreferenceStore store(dir / "no" / "such" / "folder" / "prefs.db", log);
    EXPECT_FALSE(store.persistent());
    EXPECT_TRUE(loggedError());
    store.setFloat("f", 1.5f);
    EXPECT_EQ(store.getFloat("f"), 1.5f);
}

TEST_F(PreferenceStoreTest, NumbersTheGameTypesCannotHoldReadAsTheFallback) {
    {
        Sqlite other(file());
        // Written by hand, because the store's int and float setters cannot take numbers this
        // large.
        other.exec("CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID");
        other.exec("INSERT INTO prefs VALUES ('big', 99999999999), ('huge', 1e300), ('blob', x'00ff')");
    }
    PreferenceStore store(file(), log);
    // 99999999999 is above INT_MAX, 2147483647, so getInt gives the fallback instead of a cut-off
    // number. find still returns the full 64-bit value, so nothing is lost. In the same way 1e300
    // is beyond the largest float, about 3.4e38.
    EXPECT_EQ(store.getInt("big", -1), -1);
    EXPECT_EQ(std::get<int64_t>(*store.find("big")), 99999999999);
    EXPECT_EQ(store.getFloat("huge", -1), -1.0f);
    EXPECT_FALSE(store.intValue("blob"));
    ASSERT_TRUE(store.find("blob"));
    EXPECT_EQ(std::get<PreferenceBytes>(*store.find("blob")).data, (std::vector<uint8_t>{0x00, 0xFF}));
}

TEST_F(PreferenceStoreTest, RenameMovesAValueOfAnyKindToAnotherKey) {
    {
        Sqlite other(file());
        other.exec("CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID");
        other.exec("INSERT INTO prefs VALUES ('blob', x'0102'), ('backup', 'old')");
    }
    {
        PreferenceStore store(file(), log);
        // The target key already holds a text; the moved value replaces it together with its kind.
        store.renameKey("blob", "backup");
        store.renameKey("absent", "other");
        EXPECT_FALSE(store.hasKey("blob"));
        EXPECT_FALSE(store.hasKey("other"));
    }
    PreferenceStore again(file(), log);
    EXPECT_EQ(std::get<PreferenceBytes>(*again.find("backup")).data, (std::vector<uint8_t>{1, 2}));
    // Two rows became one, and renaming the absent key added none.
    EXPECT_EQ(committedCount(), 1);
}

// Another program (a database browser, a backup tool) holds the write lock for a while.
TEST_F(PreferenceStoreTest, LockedFileKeepsChangesInMemoryAndWritesThemWhenItLetsGo) {
    PreferenceStore store(file(), log);
    store.setInt("points", 1);
    Sqlite other(file());
    // Takes the write lock at once. In WAL mode others can still read, but no other connection can
    // commit until this one ends.
    other.exec("BEGIN IMMEDIATE");
    other.exec("INSERT INTO prefs VALUES ('theirs', 1)");

    const int writes = 50;
    for (int i = 0; i < writes; ++i) {
        store.transaction([&] {
            store.setInt("points", i);
            store.setString("items", "item " + std::to_string(i));
        });
    }
    store.setFloat("fullness", 42.5f);
    // The last round wrote 49. Reads come from the changes held in memory, as the file still has
    // the 1 from before the lock.
    EXPECT_EQ(store.getInt("points"), writes - 1);
    EXPECT_EQ(store.getFloat("fullness"), 42.5f);
    EXPECT_TRUE(store.unsaved());
    // A lock is expected to pass, so it counts as unsaved and not as a failure to save.
    EXPECT_FALSE(store.cannotSave());
    // Each commit gave up after its brief wait instead of stalling the frame.
    EXPECT_EQ(store.lockedCommits(), writes + 1);
    EXPECT_EQ(loggedLines("[WARN] preferences: the file is held by another program"), 1);
    EXPECT_EQ(loggedLines("[ERR] "), 0);

    other.exec("COMMIT");
    // The next write after the lock is released carries everything held back along with it.
    store.setInt("after", 1);
    EXPECT_FALSE(store.unsaved());
    Sqlite reader(file());
    SqliteStatement row = reader.prepare("SELECT value FROM prefs WHERE key = 'points'");
    ASSERT_TRUE(row.step());
    EXPECT_EQ(row.columnInt(0), writes - 1);
    row.reset();
    // The rows are points, items, fullness, after and the other program's theirs.
    EXPECT_EQ(committedCount(), 5);
}

TEST_F(PreferenceStoreTest, ChangesStillUnsavedAtTheEndGetALastPatientTry) {
    auto other = std::make_unique<Sqlite>(file());
    other->exec("CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID");
    {
        PreferenceStore store(file(), log);
        // The lock starts only after the store has opened the file, so opening succeeds and just
        // the write is blocked.
        other->exec("BEGIN IMMEDIATE");
        other->exec("INSERT INTO prefs VALUES ('theirs', 1)");
        store.setString("name", "Marlo");
        EXPECT_TRUE(store.unsaved());
        // Frees the lock with no further write to the store, so closing the store is the only
        // chance left to save the name.
        other->exec("ROLLBACK");
    }
    PreferenceStore again(file(), log);
    EXPECT_EQ(again.getString("name"), "Marlo");
}

TEST_F(PreferenceStoreTest, AFloatThatIsNotFiniteIsNotSavedAndHoldsNothingBack) {
    PreferenceStore store(file(), log);
    store.setFloat("fullness", 50);
    for (int i = 0; i < 3; ++i) {
        // SQLite turns NaN into NULL, which a NOT NULL column refuses. If such a value were kept
        // waiting, every later commit would fail with it.
        store.setFloat("fullness", std::numeric_limits<float>::quiet_NaN());
        store.setFloat("fullness", std::numeric_limits<float>::infinity());
    }
    EXPECT_EQ(store.getFloat("fullness"), 50.0f);
    store.setInt("points", 3);
    EXPECT_FALSE(store.unsaved());
    EXPECT_FALSE(store.cannotSave());
    // Six refused writes to the same key leave a single error line.
    EXPECT_EQ(loggedLines("[ERR] preferences: fullness not saved"), 1);
    // The rows are fullness, still 50, and points, which was written after the refused values.
    EXPECT_EQ(committedCount(), 2);
}

}  // namespace
