/*
 * Builds a sibling path from a file's stem, a reason and a local time stamp, counting up while the
 * name is taken; it creates nothing on disk.
 */
#include "platform/core/DatedPath.h"

namespace platform {

namespace fs = std::filesystem;

fs::path DatedPath::beside(const fs::path& file, const std::string& why, std::time_t when) {
    std::tm local{};
    localtime_r(&when, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d-%H%M%S", &local);
    const std::string base = file.stem().string() + "." + why + "-" + stamp;
    fs::path candidate = file.parent_path() / (base + file.extension().string());
    std::error_code ec;
    // The plain name counts as the first, so the next one in the same second ends in -2.
    for (int n = 2; fs::exists(candidate, ec); ++n)
        candidate = file.parent_path() / (base + "-" + std::to_string(n) + file.extension().string());
    return candidate;
}

}  // namespace platform
