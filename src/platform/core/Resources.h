#pragma once
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class Log;

// Resources by resource path ("Master/StringMaster", "Sprite/fish1"), looked up under the asset
// folders only: a path that would leave them (absolute, "..") resolves to nothing.
class Resources {
public:
    Resources(std::vector<std::filesystem::path> roots, Log& log);

    // The file for a resource path, trying each extension in turn ("" means the path as given).
    std::optional<std::filesystem::path> resolve(const std::string& resourcePath,
                                                 const std::vector<std::string>& extensions) const;
    // Far above any text the game ships; a larger one is not read.
    static constexpr std::size_t MAX_TEXT_BYTES = 16 << 20;

    // Text resources: .csv, .json, .txt; none when missing, no regular file or over the cap.
    std::optional<std::string> loadText(const std::string& resourcePath) const;

    const std::vector<std::filesystem::path>& roots() const { return roots_; }
    Log& log() const { return log_; }

private:
    std::vector<std::filesystem::path> roots_;
    Log& log_;
};

}  // namespace platform
