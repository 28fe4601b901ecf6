#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace marlo {

// The options of `marlo`, for the window and for the headless driver.
struct CommandLine {
    bool headless = false;
    bool help = false;
    std::string script;
    std::optional<std::string> dataDir;
    // Save transfer instead of a game: write the data folder's save to a file, or put one in.
    std::optional<std::string> exportFile;
    std::optional<std::string> importFile;
    std::optional<std::string> lang;
    std::optional<uint64_t> seed;
    std::optional<int64_t> nowTicks;  // UTC ticks
    std::optional<int> tzOffsetMinutes;
    int fps = 60;

    // Parses argv; on failure returns none and sets error.
    static std::optional<CommandLine> parse(int argc, char** argv, std::string& error);
    static std::string usage();
    // "2026-01-01T09:00:00Z" as UTC ticks.
    static std::optional<int64_t> parseUtc(const std::string& text);
};

}  // namespace marlo
