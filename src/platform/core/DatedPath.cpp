#include "platform/core/DatedPath.h"

#include <algorithm>
#include <optional>
#include <tuple>
#include <vector>

namespace platform {

namespace fs = std::filesystem;

namespace {

constexpr size_t STAMP_LENGTH = 17;  // 2026-12-24-093000

// The stamp and number of a copy's name after its prefix: "2026-12-24-093000" is number 1,
// "2026-12-24-093000-2" number 2. None for a name of another shape.
std::optional<std::tuple<std::string, long>> order(const std::string& rest) {
    if (rest.size() < STAMP_LENGTH) return std::nullopt;
    std::string stamp = rest.substr(0, STAMP_LENGTH);
    if (rest.size() == STAMP_LENGTH) return std::tuple{stamp, 1L};
    std::string number = rest.substr(STAMP_LENGTH);
    if (number.size() < 2 || number.size() > 9 || number[0] != '-' ||
        !std::all_of(number.begin() + 1, number.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    return std::tuple{stamp, std::stol(number.substr(1))};
}

using Copy = std::tuple<std::string, long, fs::path>;  // stamp, number, path

// The dated copies of the file for this reason.
std::vector<Copy> copies(const fs::path& file, const std::string& why) {
    const std::string prefix = file.stem().string() + "." + why + "-";
    const std::string extension = file.extension().string();
    std::vector<Copy> found;
    std::error_code ec;
    for (const fs::directory_entry& entry : fs::directory_iterator(file.parent_path(), ec)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind(prefix, 0) != 0 || entry.path().extension() != extension) continue;
        const std::string rest = name.substr(prefix.size(), name.size() - prefix.size() - extension.size());
        if (auto at = order(rest)) found.emplace_back(std::get<0>(*at), std::get<1>(*at), entry.path());
    }
    return found;
}

}  // namespace

fs::path DatedPath::beside(const fs::path& file, const std::string& why, std::time_t when) {
    std::tm local{};
    localtime_r(&when, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d-%H%M%S", &local);
    const std::string base = file.stem().string() + "." + why + "-" + stamp;
    // Numbered past every copy of the same second, also past one keepNewest removed: a freed name
    // taken again would sort as the oldest copy and be the next one removed.
    long taken = 0;
    for (const auto& [copyStamp, number, path] : copies(file, why)) {
        if (copyStamp == stamp) taken = std::max(taken, number);
    }
    auto named = [&](long n) {
        return file.parent_path() /
               (base + (n == 1 ? "" : "-" + std::to_string(n)) + file.extension().string());
    };
    std::error_code ec;
    long n = taken + 1;
    while (fs::exists(named(n), ec))
        ++n;
    return named(n);
}

void DatedPath::keepNewest(const fs::path& file, const std::string& why, size_t keep) {
    std::vector<Copy> found = copies(file, why);
    if (found.size() <= keep) return;
    std::sort(found.begin(), found.end(), std::greater<>());
    std::error_code ec;
    for (size_t i = keep; i < found.size(); ++i) {
        const fs::path& old = std::get<2>(found[i]);
        for (const char* journal : {"", "-wal", "-shm", "-journal"})
            fs::remove(old.string() + journal, ec);
    }
}

}  // namespace platform
