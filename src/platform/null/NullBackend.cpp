#include "platform/null/NullBackend.h"

#include <algorithm>
#include <cmath>

namespace platform {

bool NullBackend::screenshot(const DrawList& list, const std::string&, std::string& error) {
    lastFrame = list;
    error = "the null backend cannot write pictures";
    return false;
}

Vector2 NullBackend::measureText(const std::string& text, float fontSize, float wrapWidth, bool) {
    // Count code points, not bytes, so Japanese measures like the Latin alphabet.
    size_t glyphs = std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; });
    float width = glyphs * fontSize * 0.6f;
    float lines = 1;
    if (wrapWidth > 0 && width > wrapWidth) {
        lines = std::ceil(width / wrapWidth);
        width = wrapWidth;
    }
    return {width, lines * fontSize * 1.2f};
}

}  // namespace platform
