/*
 * Checks that replacing a preference file swaps in the new values whole and first keeps the former
 * file as a backup. Each test prepares the former state in a folder of its own (values still in
 * SQLite's journal, a file that is no database, or no file at all), calls replace, and then reads
 * both files back.
 */
#include "platform/store/PreferenceFileReplacer.h"

#include <gtest/gtest.h>

#include <fstream>
#include <random>

#include "platform/store/PreferenceFile.h"
#include "platform/store/Sqlite.h"
#include "support/KilledWriter.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

using Values = PreferenceFileReplacer::Values;

class PreferenceFileReplacerTest : public ::testing::Test {
protected:
    PreferenceFileReplacerTest() { fs::create_directories(dir); }
    ~PreferenceFileReplacerTest() override {
        std::error_code ec;
        // The error_code form does not throw, which matters in a destructor; a folder that cannot
        // be removed is just left.
        fs::remove_all(dir, ec);
    }

    static Values read(const fs::path& file) { return PreferenceFile(file).takeLoaded(); }

    static fs::path freshFolder() {
        std::random_device rd;
        return fs::temp_directory_path() / ("marlo-replace-" + std::to_string(rd()) + std::to_string(rd()));
    }

    const fs::path dir = freshFolder();
    const fs::path file = dir / "prefs.db";
    const fs::path backup = dir / "prefs.backup.db";
    // The two sets share point_key with different values and each has keys the other lacks, so a
    // mix of old and new would show in either file.
    const Values before = {{"point_key", int64_t{10}}, {"grow_name_key", std::string("Momo")}};
    const Values after = {
        {"point_key", int64_t{500}}, {"grow_size_key", 61.5}, {"bytes", PreferenceBytes{{1, 2}}}};
};

TEST_F(PreferenceFileReplacerTest, TheBackupHoldsWhatOnlyTheJournalHadAndTheNewFileOnlyTheNewValues) {
    ASSERT_TRUE(marlo::test::writeAndDie(file, before));
    ASSERT_GT(fs::file_size(fs::path(file.string() + "-wal")), 0u) << "the journal should hold the values";
    // An idle connection elsewhere keeps SQLite from folding the journal in when the replacer
    // closes its own: the replacer must do it itself.
    Sqlite idle(file);
    // SQLite attaches a connection to the journal only when it first reads, so the query is what
    // makes the idle connection count.
    idle.exec("SELECT count(*) FROM prefs");

    PreferenceFileReplacer::replace(file, after, backup);

    // These values began in the -wal file alone; a plain copy of the main file would lack them.
    EXPECT_EQ(read(backup), before);
    // The old journal, replayed into the new file, would bring the old values back or break it.
    EXPECT_EQ(read(file), after);
    EXPECT_FALSE(fs::exists(PreferenceFileReplacer::staging(file)));
}

TEST_F(PreferenceFileReplacerTest, AFileThatIsNoDatabaseIsKeptAsItWas) {
    // The temporary stream closes at the end of the statement, so the text is on disk before
    // replace runs.
    std::ofstream(file) << "not a database at all";
    PreferenceFileReplacer::replace(file, after, backup);
    std::ifstream kept(backup);
    std::string text((std::istreambuf_iterator<char>(kept)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, "not a database at all");
    EXPECT_EQ(read(file), after);
}

TEST_F(PreferenceFileReplacerTest, WithoutAFormerFileThereIsNoBackupAndALeftoverStagingFileIsIgnored) {
    std::ofstream(PreferenceFileReplacer::staging(file)) << "left by an import that was killed";
    PreferenceFileReplacer::replace(file, after, backup);
    EXPECT_FALSE(fs::exists(backup));
    EXPECT_EQ(read(file), after);
}

}  // namespace
