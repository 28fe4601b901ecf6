/*
 * Checks the file-backed queue of unsent analytics hits: what it keeps across launches, what it
 * drops, and how it treats a file it did not write. Each test works in a temporary folder of its
 * own; keep() adds a hit, and takeAll() returns the usable ones for a given time and empties the
 * queue. A second box on the same path stands for a later launch, with only the file shared
 * between them.
 */
#include "services/analytics/AnalyticsOutbox.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <random>
#include <string>

namespace {

namespace fs = std::filesystem;
using Brell::AnalyticsOutbox;

constexpr int64_t NOW = 1'767'225'600'000;  // 2026-01-01 in milliseconds

struct OutboxFile {
    OutboxFile() {
        std::random_device rd;
        dir = fs::temp_directory_path() / ("marlo-outbox-" + std::to_string(rd()));
        fs::create_directories(dir);
    }
    ~OutboxFile() { fs::remove_all(dir); }
    fs::path path() const { return dir / AnalyticsOutbox::FILE_NAME; }
    fs::path dir;
};

TEST(AnalyticsOutboxTest, KeepsTheNewestHitsAndForgetsThemOnceTaken) {
    OutboxFile f;
    {
        AnalyticsOutbox box(f.path());
        for (int i = 0; i < 505; ++i)
            box.keep({NOW + i, "v=1&n=" + std::to_string(i)});
    }
    AnalyticsOutbox later(f.path());  // a later launch
    auto hits = later.takeAll(NOW + 1000);
    ASSERT_EQ(hits.size(), AnalyticsOutbox::MAX_HITS);
    // 505 hits went in and the oldest five fell out, so n runs from 5 to 504, which is 500 hits.
    EXPECT_EQ(hits.front().form, "v=1&n=5");
    EXPECT_EQ(hits.front().queuedAtMs, NOW + 5);
    EXPECT_EQ(hits.back().form, "v=1&n=504");
    EXPECT_TRUE(later.takeAll(NOW + 1000).empty());
    EXPECT_FALSE(fs::exists(f.path()));
}

TEST(AnalyticsOutboxTest, OldHitsAndDamagedLinesAreLeftOut) {
    OutboxFile f;
    // The age limit is inclusive: a hit exactly MAX_AGE_MS old is kept, one a millisecond older is
    // not. The last line lacks its newline and still counts.
    std::ofstream(f.path()) << NOW - AnalyticsOutbox::MAX_AGE_MS - 1 << " v=1&old\n"
                            << NOW - AnalyticsOutbox::MAX_AGE_MS << " v=1&week\n"
                            << "x12 v=1&bad\n12\n 12 v=1\n99999999999999999999999 v=1&huge\n"
                            << NOW << " v=1&cut";
    auto hits = AnalyticsOutbox(f.path()).takeAll(NOW);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].form, "v=1&week");
    EXPECT_EQ(hits[1].form, "v=1&cut");
}

// What is put in the file's place (a pipe, a link to an endless device or to another file) is
// neither read nor written through; once taken, the place is the game's own again.
TEST(AnalyticsOutboxTest, WhatIsNoRegularFileIsNeitherReadNorWrittenThrough) {
    OutboxFile f;
    const fs::path other = f.dir / "other.txt";
    std::ofstream(other) << "mine\n";
    for (const fs::path& target : {fs::path("/dev/zero"), other}) {
        fs::create_symlink(target, f.path());
        AnalyticsOutbox box(f.path());
        box.keep({NOW, "v=1&through"});
        EXPECT_TRUE(box.takeAll(NOW).empty()) << target;
        // The link must be gone here, or the next create_symlink and the mkfifo below would fail
        // on an occupied path.
        EXPECT_FALSE(fs::is_symlink(f.path())) << target;
    }
    ASSERT_EQ(::mkfifo(f.path().c_str(), 0600), 0);
    AnalyticsOutbox piped(f.path());
    EXPECT_TRUE(piped.takeAll(NOW).empty());
    piped.keep({NOW, "v=1&after"});
    ASSERT_EQ(piped.takeAll(NOW).size(), 1u);
    std::ifstream in(other);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "mine\n");
}

}  // namespace
