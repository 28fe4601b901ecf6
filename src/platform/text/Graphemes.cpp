/*
 * Cuts UTF-8 text at character boundaries found by one ICU iterator, which is made once and
 * reused. Since boundaries moves that shared iterator, calls on one object must not overlap. The
 * views returned point into the caller's bytes.
 */
#include "platform/text/Graphemes.h"

#include <unicode/brkiter.h>

#include <stdexcept>

#include "platform/text/IcuUtf8Text.h"

namespace platform {

Graphemes::Graphemes() {
    UErrorCode status = U_ZERO_ERROR;
    iterator_.reset(icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    if (U_FAILURE(status) || !iterator_) throw std::runtime_error(u_errorName(status));
}

Graphemes::~Graphemes() = default;

std::vector<size_t> Graphemes::boundaries(std::string_view utf8) {
    std::vector<size_t> out;
    if (utf8.empty()) return out;
    IcuUtf8Text text(*iterator_, utf8);
    // Starting with next() skips the boundary at 0, so "ab" gives 1 and 2 and the size is the
    // character count.
    for (int32_t at = iterator_->next(); at != icu::BreakIterator::DONE; at = iterator_->next())
        out.push_back(static_cast<size_t>(at));
    return out;
}

std::string_view Graphemes::first(std::string_view utf8, size_t limit) {
    if (limit == 0) return utf8.substr(0, 0);
    std::vector<size_t> ends = boundaries(utf8);
    return ends.size() <= limit ? utf8 : utf8.substr(0, ends[limit - 1]);
}

std::string_view Graphemes::withoutLast(std::string_view utf8) {
    std::vector<size_t> ends = boundaries(utf8);
    return ends.size() < 2 ? utf8.substr(0, 0) : utf8.substr(0, ends[ends.size() - 2]);
}

}  // namespace platform
