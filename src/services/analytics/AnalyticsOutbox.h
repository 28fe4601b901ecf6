#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/BoundedFile.h"

namespace Brell {

// Hits the collector could not take, kept in the data folder for a later launch: at most
// MAX_HITS, none older than MAX_AGE_MS. A small text file of its own, one hit a line
// ("<milliseconds since 1970> <form>"), so the saved game's database never carries them.
class AnalyticsOutbox {
public:
    static constexpr const char* FILE_NAME = "analytics-unsent.txt";
    static constexpr size_t MAX_HITS = 500;
    static constexpr int64_t MAX_AGE_MS = 7LL * 24 * 60 * 60 * 1000;
    // Far above MAX_HITS hits of any size the game makes; a larger file is not read.
    static constexpr size_t MAX_FILE_BYTES = 1 << 20;

    struct Hit {
        int64_t queuedAtMs = 0;
        std::string form;  // percent-encoded, so one line
    };

    explicit AnalyticsOutbox(std::filesystem::path file);

    // Every kept hit younger than MAX_AGE_MS, oldest first; the file is emptied.
    std::vector<Hit> takeAll(int64_t nowMs);
    // One more, the oldest dropped beyond MAX_HITS.
    void keep(const Hit& hit);
    // The hits of the file's text, the newest MAX_HITS; a line that is not "<number> <form>" (a
    // cut-off write) is passed over.
    static std::vector<Hit> parse(const std::string& text);

private:
    std::vector<Hit> _read() const;
    void _write(const std::vector<Hit>& hits) const;
    // The hits at the end of the file; false when it could not be written (or is no regular file).
    static bool _append(const std::filesystem::path& file, platform::BoundedFile::Write mode,
                        const std::vector<Hit>& hits);

    std::filesystem::path file_;
    size_t count_ = 0;  // lines in the file
};

}  // namespace Brell
