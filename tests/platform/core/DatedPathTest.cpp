#include "platform/core/DatedPath.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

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

}  // namespace
