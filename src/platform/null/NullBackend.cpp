/*
 * Answers backend calls from the data alone, with no window or font. Both picture calls store the
 * frame in lastFrame before they check writesPictures, so a refused picture still leaves its frame
 * to inspect, and both take their bytes from standIn.
 */
#include "platform/null/NullBackend.h"

#include <algorithm>
#include <cmath>
#include <fstream>

#include "platform/text/CodePoints.h"
#include "platform/text/Utf8.h"

namespace platform {

namespace {
constexpr const char* NO_PICTURES = "the null backend cannot write pictures";
}  // namespace

std::string NullBackend::standIn(const DrawList& list) {
    std::string out;
    for (const DrawItem& item : list.items) {
        if (item.kind == DrawItem::Kind::Text) out += item.text + "\n";
    }
    return out;
}

bool NullBackend::screenshot(const DrawList& list, const std::string& path, std::string& error) {
    lastFrame = list;
    if (!writesPictures) {
        error = NO_PICTURES;
        return false;
    }
    std::ofstream out(path, std::ios::binary);
    out << standIn(list);
    // Closing flushes what is still buffered, so the stream state tested next covers a failed
    // open, write or flush alike.
    out.close();
    if (!out) error = "cannot write " + path;
    return static_cast<bool>(out);
}

bool NullBackend::pngOfRect(const DrawList& list, const Rect&, std::vector<uint8_t>& png,
                            std::string& error) {
    lastFrame = list;
    if (!writesPictures) {
        error = NO_PICTURES;
        return false;
    }
    std::string picture = standIn(list);
    png.assign(picture.begin(), picture.end());
    return true;
}

Vector2 NullBackend::measureText(const std::string& text, float fontSize, bool) {
    // Count code points, not bytes, so Japanese measures like the Latin alphabet; the widest of
    // the lines, like a drawn picture of them.
    size_t glyphs = 0, widest = 0;
    float lines = 1;
    for (char c : text) {
        if (c == '\n') {
            ++lines;
            glyphs = 0;
        } else if (!utf8::isContinuation(c)) {
            // For "ab\ncde" at size 10 the widest line has 3 glyphs and there are 2 lines, giving
            // 18 by 24. Empty text is 0 wide but one line high, and a trailing newline adds a
            // line.
            widest = std::max(widest, ++glyphs);
        }
    }
    return {widest * fontSize * 0.6f, lines * fontSize * 1.2f};
}

bool NullBackend::canDraw(const std::string& text, bool) {
    auto points = CodePoints::of(text);
    // Empty text passes, since none_of holds for an empty range.
    return std::none_of(points.begin(), points.end(), [](char32_t c) { return c >= 0x1F000; });
}

}  // namespace platform
