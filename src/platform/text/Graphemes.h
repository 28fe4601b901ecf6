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

// User-perceived characters (extended grapheme clusters): a letter with its combining accents,
// a flag, an emoji sequence each count as one.
class Graphemes {
public:
    Graphemes();
    ~Graphemes();
    Graphemes(const Graphemes&) = delete;
    Graphemes& operator=(const Graphemes&) = delete;

    // Byte offsets where each character after the first begins, and the end of the text.
    std::vector<size_t> boundaries(std::string_view utf8);
    size_t count(std::string_view utf8) { return boundaries(utf8).size(); }
    // The first `limit` characters.
    std::string_view first(std::string_view utf8, size_t limit);
    // The text without its last character.
    std::string_view withoutLast(std::string_view utf8);

private:
    std::unique_ptr<icu::BreakIterator> iterator_;
};

}  // namespace platform
