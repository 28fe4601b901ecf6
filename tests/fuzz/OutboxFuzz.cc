// The unsent analytics hits as anyone may leave them in the data folder: at most MAX_HITS, each a
// time and a form of one line.
#include <cstddef>
#include <cstdint>
#include <string>

#include "services/analytics/AnalyticsOutbox.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto hits = Brell::AnalyticsOutbox::parse(std::string(reinterpret_cast<const char*>(data), size));
    if (hits.size() > Brell::AnalyticsOutbox::MAX_HITS) __builtin_trap();
    for (const auto& hit : hits) {
        if (hit.queuedAtMs < 0 || hit.form.empty() || hit.form.find('\n') != std::string::npos)
            __builtin_trap();
    }
    return 0;
}
