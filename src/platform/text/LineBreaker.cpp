#include "platform/text/LineBreaker.h"

#include <unicode/brkiter.h>

#include <stdexcept>

#include "platform/text/IcuUtf8Text.h"

namespace platform {

LineBreaker::LineBreaker() {
    UErrorCode status = U_ZERO_ERROR;
    // The root rules are the algorithm's defaults, which treat the conditional Japanese starters
    // (small kana, the prolonged sound mark) as non-starters.
    iterator_.reset(icu::BreakIterator::createLineInstance(icu::Locale::getRoot(), status));
    if (U_FAILURE(status) || !iterator_) throw std::runtime_error(u_errorName(status));
}

LineBreaker::~LineBreaker() = default;

std::vector<LineBreaker::Break> LineBreaker::breaks(std::string_view utf8) {
    std::vector<Break> out;
    if (utf8.empty()) return out;
    IcuUtf8Text text(*iterator_, utf8);
    for (int32_t at = iterator_->next(); at != icu::BreakIterator::DONE; at = iterator_->next()) {
        int32_t rule = iterator_->getRuleStatus();
        out.push_back({static_cast<size_t>(at), rule >= UBRK_LINE_HARD && rule < UBRK_LINE_HARD_LIMIT});
    }
    return out;
}

}  // namespace platform
