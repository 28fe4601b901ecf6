#include "services/analytics/AnalyticsOutbox.h"

#include <algorithm>
#include <fstream>

namespace Brell {

AnalyticsOutbox::AnalyticsOutbox(std::filesystem::path file)
    : file_(std::move(file)), count_(_read().size()) {}

std::vector<AnalyticsOutbox::Hit> AnalyticsOutbox::takeAll(int64_t nowMs) {
    std::vector<Hit> hits = _read();
    std::erase_if(hits, [nowMs](const Hit& h) { return nowMs - h.queuedAtMs > MAX_AGE_MS; });
    std::error_code ec;
    std::filesystem::remove(file_, ec);
    count_ = 0;
    return hits;
}

void AnalyticsOutbox::keep(const Hit& hit) {
    if (count_ >= MAX_HITS) {
        std::vector<Hit> hits = _read();
        hits.erase(hits.begin(),
                   hits.end() - static_cast<std::ptrdiff_t>(std::min(hits.size(), MAX_HITS - 1)));
        hits.push_back(hit);
        _write(hits);
        count_ = hits.size();
        return;
    }
    std::ofstream out(file_, std::ios::app);
    out << hit.queuedAtMs << ' ' << hit.form << '\n';
    if (out) ++count_;
}

// A line that is not "<number> <form>" (a cut-off write) is passed over.
std::vector<AnalyticsOutbox::Hit> AnalyticsOutbox::_read() const {
    std::vector<Hit> hits;
    std::ifstream in(file_);
    size_t bytes = 0;
    for (std::string line; hits.size() < MAX_HITS * 2 && std::getline(in, line);) {
        bytes += line.size() + 1;
        if (bytes > MAX_FILE_BYTES) break;
        size_t space = line.find(' ');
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
    {
        std::ofstream out(temp, std::ios::trunc);
        for (const Hit& h : hits)
            out << h.queuedAtMs << ' ' << h.form << '\n';
    }
    std::error_code ec;
    std::filesystem::rename(temp, file_, ec);
}

}  // namespace Brell
