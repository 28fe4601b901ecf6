#include "platform/core/DatedPath.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::set<std::string> names(const fs::path& dir) {
    std::set<std::string> out;
    for (const auto& entry : fs::directory_iterator(dir))
        out.insert(entry.path().filename().string());
    return out;
}

// Newest by time, then by number (-10 after -9, which a sort of the names gets wrong); copies made
// for another reason, journals of kept copies and names of another shape are left alone.
TEST(DatedPathTest, KeepNewestRemovesTheOlderCopiesOfOneReasonWithTheirJournals) {
    const fs::path dir = fs::temp_directory_path() / "marlo-dated-path-test";
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::set<std::string> kept = {"prefs.db",
                                        "prefs.before-import-2026-01-02-000000.db",
                                        "prefs.before-import-2026-01-01-090000-10.db",
                                        "prefs.before-import-2026-01-01-090000-10.db-wal",
                                        "prefs.before-import-2026-01-01-090000-9.db",
                                        "prefs.before-import-notes.db",
                                        "prefs.unreadable-2020-01-01-000000.db"};
    const std::set<std::string> removed = {
        "prefs.before-import-2026-01-01-090000-2.db", "prefs.before-import-2026-01-01-090000.db",
        "prefs.before-import-2026-01-01-090000.db-wal", "prefs.before-import-2025-12-31-235959.db"};
    for (const auto* set : {&kept, &removed})
        for (const std::string& name : *set)
            std::ofstream(dir / name) << name;

    platform::DatedPath::keepNewest(dir / "prefs.db", "before-import", 3);
    EXPECT_EQ(names(dir), kept);
    platform::DatedPath::keepNewest(dir / "prefs.db", "before-import", 3);
    EXPECT_EQ(names(dir), kept);
    fs::remove_all(dir);
}

// Copies made in one second and thinned as they come: each new one is the newest, so the one just
// made is never the one removed.
TEST(DatedPathTest, ACopyAfterThinningIsNumberedPastTheRemovedOnes) {
    const fs::path dir = fs::temp_directory_path() / "marlo-dated-path-numbers";
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path file = dir / "prefs.db";
    std::vector<fs::path> made;
    for (int i = 0; i < 5; ++i) {
        made.push_back(platform::DatedPath::beside(file, "before-import", 0));
        std::ofstream(made.back()) << i;
        platform::DatedPath::keepNewest(file, "before-import", 3);
        EXPECT_TRUE(fs::exists(made.back())) << made.back();
    }
    EXPECT_EQ(made[4].filename().string().substr(made[4].filename().string().size() - 5), "-5.db");
    fs::remove_all(dir);
}

}  // namespace
