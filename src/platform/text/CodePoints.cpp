/*
 * Decodes UTF-8 into code points and classifies single ones by their Unicode properties.
 */
#include "platform/text/CodePoints.h"

#include <unicode/uchar.h>

#include "platform/text/Utf8.h"

namespace platform {

std::vector<char32_t> CodePoints::of(std::string_view utf8) {
    std::vector<char32_t> out;
    for (size_t at = 0; at < utf8.size();) {
        utf8::Decoded d = utf8::decode(utf8, at);
        out.push_back(d.codePoint);
        at += d.length;
    }
    return out;
}

bool CodePoints::invisible(char32_t c) {
    // Control characters such as tab and newline lack ICU's default-ignorable property, hence the
    // second test.
    return u_hasBinaryProperty(static_cast<UChar32>(c), UCHAR_DEFAULT_IGNORABLE_CODE_POINT) || c < 0x20;
}

bool CodePoints::wide(char32_t c) {
    // Ambiguous width, as U+2026 has, counts as not wide.
    auto width = u_getIntPropertyValue(static_cast<UChar32>(c), UCHAR_EAST_ASIAN_WIDTH);
    return width == U_EA_WIDE || width == U_EA_FULLWIDTH;
}

}  // namespace platform
