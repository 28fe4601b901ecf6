#pragma once
#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

#include <unicode/uversion.h>

U_NAMESPACE_BEGIN
class BreakIterator;
U_NAMESPACE_END

namespace platform {

// Where a line may end, by the Unicode line breaking rules in their default (strict) form: no
// line starts with a closing mark, a small kana or a prolonged sound mark.
class LineBreaker {
public:
    struct Break {
        size_t offset;   // bytes into the UTF-8 text: the next line starts here
        bool mandatory;  // a line break character ends the line here
        bool operator==(const Break&) const = default;
    };

    LineBreaker();
    ~LineBreaker();
    LineBreaker(const LineBreaker&) = delete;
    LineBreaker& operator=(const LineBreaker&) = delete;

    // Every break opportunity after the start, in order; the end of a non-empty text is one.
    std::vector<Break> breaks(std::string_view utf8);

private:
    std::unique_ptr<icu::BreakIterator> iterator_;
};

}  // namespace platform
