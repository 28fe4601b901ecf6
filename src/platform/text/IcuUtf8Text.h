#pragma once
#include <string_view>

#include <unicode/brkiter.h>

namespace platform {

// A UTF-8 text handed to an ICU break iterator for as long as this lives; ICU reads the bytes
// in place, so the iterator's offsets are byte offsets.
class IcuUtf8Text {
public:
    IcuUtf8Text(icu::BreakIterator& iterator, std::string_view utf8);
    ~IcuUtf8Text();
    IcuUtf8Text(const IcuUtf8Text&) = delete;
    IcuUtf8Text& operator=(const IcuUtf8Text&) = delete;

private:
    icu::BreakIterator& iterator_;
    UText* text_ = nullptr;
};

}  // namespace platform
