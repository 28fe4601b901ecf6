#include "platform/text/IcuUtf8Text.h"

#include <unicode/utext.h>

#include <stdexcept>

namespace platform {

IcuUtf8Text::IcuUtf8Text(icu::BreakIterator& iterator, std::string_view utf8) : iterator_(iterator) {
    UErrorCode status = U_ZERO_ERROR;
    text_ = utext_openUTF8(nullptr, utf8.data(), static_cast<int64_t>(utf8.size()), &status);
    if (U_SUCCESS(status)) iterator_.setText(text_, status);
    if (U_FAILURE(status)) {
        utext_close(text_);
        throw std::runtime_error(std::string("cannot read the text: ") + u_errorName(status));
    }
}

IcuUtf8Text::~IcuUtf8Text() {
    // The iterator must not keep pointing at bytes that may go away.
    iterator_.setText(icu::UnicodeString());
    utext_close(text_);
}

}  // namespace platform
