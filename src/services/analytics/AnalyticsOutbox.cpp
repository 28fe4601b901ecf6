/*
 * Stores hits as text lines and reads them back: takeAll hands over what the file holds and
 * removes it, keep adds one hit. count_ follows the number of lines, so below the cap keep appends
 * without reading; at the cap it reads, trims and rewrites the whole file through _write.
 */
#include "services/analytics/AnalyticsOutbox.h"

#include <algorithm>
#include <sstream>

#include "platform/core/BoundedFile.h"

namespace Brell {

AnalyticsOutbox::AnalyticsOutbox(std::filesystem::path file)
    : file_(std::move(file)), count_(_read().size()) {}

std::vector<AnalyticsOutbox::Hit> AnalyticsOutbox::takeAll(int64_t nowMs) {
    std::vector<Hit> hits = _read();
    // A hit exactly seven days old stays, and so does one stamped later than nowMs (the clock was
    // set back), as its age is negative.
    std::erase_if(hits, [nowMs](const Hit& h) { return nowMs - h.queuedAtMs > MAX_AGE_MS; });
    std::error_code ec;
    std::filesystem::remove(file_, ec);
    count_ = 0;
    return hits;
}

void AnalyticsOutbox::keep(const Hit& hit) {
    if (count_ >= MAX_HITS) {
        std::vector<Hit> hits = _read();
        // Makes room for the new hit: of 500 read, the last 499 stay. With fewer read, min keeps
        // the iterator inside the vector.
        hits.erase(hits.begin(),
                   hits.end() - static_cast<std::ptrdiff_t>(std::min(hits.size(), MAX_HITS - 1)));
        hits.push_back(hit);
        _write(hits);
        count_ = hits.size();
        return;
    }
    if (_append(file_, platform::BoundedFile::Write::Append, {hit})) ++count_;
}

// Anything but a regular file within the cap (a pipe, a link to a device) is passed over.
std::vector<AnalyticsOutbox::Hit> AnalyticsOutbox::_read() const {
    return parse(platform::BoundedFile::read(file_, MAX_FILE_BYTES, platform::BoundedFile::Links::Refuse)
                     .bytes.value_or(""));
}

std::vector<AnalyticsOutbox::Hit> AnalyticsOutbox::parse(const std::string& text) {
    std::vector<Hit> hits;
    std::istringstream in(text);
    for (std::string line; hits.size() < MAX_HITS * 2 && std::getline(in, line);) {
        size_t space = line.find(' ');
        // Eighteen digits at most fit an int64_t, so the stoll below cannot overflow.
        if (space == 0 || space > 18 || space == std::string::npos || space + 1 == line.size()) continue;
        if (line.find_first_not_of("0123456789") != space) continue;
        hits.push_back({std::stoll(line.substr(0, space)), line.substr(space + 1)});
    }
    if (hits.size() > MAX_HITS) hits.erase(hits.begin(), hits.end() - MAX_HITS);
    return hits;
}

void AnalyticsOutbox::_write(const std::vector<Hit>& hits) const {
    std::filesystem::path temp = file_;
    temp += ".new";
    std::error_code ec;
    // Renamed only after a complete write, so a failed one leaves the old file as it was.
    if (_append(temp, platform::BoundedFile::Write::Replace, hits)) std::filesystem::rename(temp, file_, ec);
}

bool AnalyticsOutbox::_append(const std::filesystem::path& file, platform::BoundedFile::Write mode,
                              const std::vector<Hit>& hits) {
    std::string refused;
    std::FILE* out = platform::BoundedFile::openToWrite(file, mode, refused);
    if (!out) return false;
    bool written = true;
    for (const Hit& h : hits)
        written = std::fprintf(out, "%lld %s\n", static_cast<long long>(h.queuedAtMs), h.form.c_str()) > 0 &&
                  written;
    // fclose flushes the buffered text, so a full disk may show only here.
    return std::fclose(out) == 0 && written;
}

}  // namespace Brell
