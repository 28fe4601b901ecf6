#pragma once
#include <string_view>
#include <vector>

namespace platform {

// The code points of a UTF-8 text; a malformed sequence reads as U+FFFD.
class CodePoints {
public:
    static std::vector<char32_t> of(std::string_view utf8);
    // Drawn as nothing on their own: joiners, variation selectors, tags, format controls.
    static bool invisible(char32_t c);
    // Set full width in East Asian text (kana, kanji, full-width forms).
    static bool wide(char32_t c);
};

}  // namespace platform
