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

}  // namespace

fs::path DatedPath::beside(const fs::path& file, const std::string& why, std::time_t when) {
    std::tm local{};
    localtime_r(&when, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d-%H%M%S", &local);
    const std::string base = file.stem().string() + "." + why + "-" + stamp;
    fs::path candidate = file.parent_path() / (base + file.extension().string());
    std::error_code ec;
    for (int n = 2; fs::exists(candidate, ec); ++n)
        candidate = file.parent_path() / (base + "-" + std::to_string(n) + file.extension().string());
    return candidate;
}

void DatedPath::keepNewest(const fs::path& file, const std::string& why, size_t keep) {
    const std::string prefix = file.stem().string() + "." + why + "-";
    const std::string extension = file.extension().string();
    std::vector<std::tuple<std::string, long, fs::path>> copies;
    std::error_code ec;
    for (const fs::directory_entry& entry : fs::directory_iterator(file.parent_path(), ec)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind(prefix, 0) != 0 || entry.path().extension() != extension) continue;
        const std::string rest = name.substr(prefix.size(), name.size() - prefix.size() - extension.size());
        if (auto at = order(rest)) copies.emplace_back(std::get<0>(*at), std::get<1>(*at), entry.path());
    }
    if (copies.size() <= keep) return;
    std::sort(copies.begin(), copies.end(), std::greater<>());
    for (size_t i = keep; i < copies.size(); ++i) {
        const fs::path& old = std::get<2>(copies[i]);
        for (const char* journal : {"", "-wal", "-shm", "-journal"})
            fs::remove(old.string() + journal, ec);
    }
}

}  // namespace platform
