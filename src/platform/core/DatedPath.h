#pragma once
#include <cstddef>
#include <ctime>
#include <filesystem>
#include <string>

namespace platform {

// A new name beside a file that tells when and why a copy was made:
// prefs.db, "before-import" -> prefs.before-import-2026-12-24-093000.db (then -2, -3... if taken).
class DatedPath {
public:
    static std::filesystem::path beside(const std::filesystem::path& file, const std::string& why,
                                        std::time_t when);
    // Removes all but the `keep` newest copies made beside the file for this reason (by the
    // time and number in their names), with their journal files.
    static void keepNewest(const std::filesystem::path& file, const std::string& why, size_t keep);
};

}  // namespace platform
