/*
 * Puts damaged, misplaced, empty and intact files where a preference store expects its save, then
 * opens the store and looks at what became of them. Unreadable content must turn up byte for byte
 * under the path given by setAside(), while the store carries on with a fresh, persistent save.
 * Stores are closed by ending their scope before their files are read or overwritten.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <random>

#include "platform/core/Log.h"
#include "platform/store/PreferenceFile.h"
#include "platform/store/PreferenceStore.h"
#include "support/KilledWriter.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

class UnreadableStoreTest : public ::testing::Test {
protected:
    UnreadableStoreTest() {
        fs::create_directories(dir);
        log.setEcho(false);
    }
    ~UnreadableStoreTest() override {
        // The error_code overload keeps a failed cleanup from throwing out of the destructor,
        // which would end the whole test run.
        std::error_code ec;
        fs::remove_all(dir, ec);
    }

    // Two random draws in the name keep test processes running at the same time out of each
    // other's folders.
    static fs::path freshFolder() {
        std::random_device rd;
        return fs::temp_directory_path() /
               ("marlo-unreadable-" + std::to_string(rd()) + std::to_string(rd()));
    }
    static std::string bytesOf(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    static void put(const fs::path& file, const std::string& bytes) {
        std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
    }

    // A real save file, whole, with its journal folded in.
    std::string savedBytes() {
        const fs::path real = dir / "real.db";
        {
            PreferenceStore store(real, log);
            store.setInt("point_key", 120);
            store.setString("grow_name_key", "Momo");
        }
        // Read only once the store's scope has ended, because until then the latest values may
        // still be in the journal instead of the file.
        return bytesOf(real);
    }

    // Must stay declared before file, whose initializer uses it: members are initialized in
    // declaration order.
    const fs::path dir = freshFolder();
    const fs::path file = dir / "prefs.db";
    Log log;
};

TEST_F(UnreadableStoreTest, ADamagedFileIsMovedAsideWholeAndANewSaveStarts) {
    const std::string saved = savedBytes();
    const size_t page = PreferenceFile::PAGE_SIZE;
    // With a save of one page or less, the cut after the first page would remove nothing and that
    // case would test an intact file.
    ASSERT_GT(saved.size(), page);
    std::string random(3000, '\0');
    // The fixed seed gives the same bytes on every run, so a failure can be repeated.
    std::mt19937 rng(5);
    for (char& c : random)
        c = static_cast<char>(rng());
    // SQLite's header is 100 bytes long, so 50 bytes end inside it. A whole first page keeps the
    // header intact but loses the pages after it, so checking the header alone would not reveal
    // that damage.
    const std::pair<const char*, std::string> cases[] = {
        {"random bytes", random},
        {"cut inside the header", saved.substr(0, 50)},
        {"cut after the first page", saved.substr(0, page)},
    };
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        // Clears the file that the previous case moved aside as well as its new save.
        fs::remove_all(dir);
        fs::create_directories(dir);
        put(file, bytes);
        {
            PreferenceStore store(file, log);
            ASSERT_TRUE(store.setAside());
            EXPECT_EQ(store.setAside()->parent_path(), dir);
            EXPECT_TRUE(store.setAside()->filename().string().starts_with("prefs.unreadable-"));
            EXPECT_EQ(bytesOf(*store.setAside()), bytes);
            EXPECT_FALSE(store.hasKey("point_key"));
            EXPECT_TRUE(store.persistent());
            EXPECT_FALSE(store.cannotSave());
            store.setInt("point_key", 7);
        }
        // Reads the file itself after the store has closed, which proves that the 7 reached the
        // disk and not just memory.
        EXPECT_EQ(std::get<int64_t>(PreferenceFile(file).takeLoaded().at("point_key")), 7);
    }
}

TEST_F(UnreadableStoreTest, AFolderWhereTheFileShouldBeIsMovedAsideToo) {
    fs::create_directories(file / "inside");
    PreferenceStore store(file, log);
    ASSERT_TRUE(store.setAside());
    EXPECT_TRUE(fs::is_directory(*store.setAside() / "inside"));
    EXPECT_TRUE(store.persistent());
}

// The last values of a game that was killed are only in the journal: it goes along with its
// file, and the new save does not take it in.
TEST_F(UnreadableStoreTest, TheJournalGoesAsideWithItsFile) {
    {
        PreferenceStore store(file, log);
        store.setString("grow_name_key", "Momo");
    }
    ASSERT_TRUE(marlo::test::writeAndDie(file, {{"point_key", int64_t{99}}}));
    const fs::path journal = file.string() + "-wal";
    const std::string journalBytes = bytesOf(journal);
    ASSERT_FALSE(journalBytes.empty());
    std::string damaged = bytesOf(file);
    // A SQLite file begins with a 16-byte signature. The replacement has the same length, so all
    // later bytes keep their offsets and the file's size is unchanged.
    damaged.replace(0, 16, "not SQLite here!");
    put(file, damaged);

    PreferenceStore store(file, log);
    ASSERT_TRUE(store.setAside());
    // SQLite finds a journal by adding "-wal" to the database's name, so the moved pair must still
    // match in name.
    EXPECT_EQ(bytesOf(store.setAside()->string() + "-wal"), journalBytes);
    EXPECT_FALSE(store.hasKey("point_key"));
}

// An empty file is what a first boot killed at once leaves: a new save, nothing to keep.
TEST_F(UnreadableStoreTest, AReadableOrEmptyFileStaysWhereItIs) {
    put(file, savedBytes());
    {
        PreferenceStore store(file, log);
        EXPECT_FALSE(store.setAside());
        EXPECT_EQ(store.getInt("point_key"), 120);
    }
    fs::remove(file);
    put(file, "");
    PreferenceStore empty(file, log);
    EXPECT_FALSE(empty.setAside());
    EXPECT_TRUE(empty.persistent());
}

}  // namespace
