/*
 * Counting and cutting look only for bytes that are not continuation bytes, so they accept
 * malformed text. Decoding checks a whole sequence before giving its value, and validation repeats
 * it from the first byte until one fails. No state is kept between calls.
 */
#include "platform/text/Utf8.h"

#include <cstdint>

namespace platform::utf8 {

namespace {

// Length announced by a lead byte, 0 for a byte that cannot start a well-formed sequence.
size_t announcedLength(uint8_t lead) {
    if (lead < 0x80) return 1;
    // C0 and C1 could only begin over-long forms of ASCII, so they fall through to 0.
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

// The second byte's range that keeps E0, ED, F0 and F4 sequences short-form and in range.
bool secondInRange(uint8_t lead, uint8_t second) {
    // Tests one bound only; the continuation check in decode supplies the other.
    switch (lead) {
        case 0xE0:
            return second >= 0xA0;
        case 0xED:
            return second <= 0x9F;
        case 0xF0:
            return second >= 0x90;
        case 0xF4:
            return second <= 0x8F;
        default:
            return true;
    }
}

}  // namespace

size_t count(std::string_view text) {
    size_t n = 0;
    for (char c : text)
        n += !isContinuation(c);
    return n;
}

size_t bytesOfFirst(std::string_view text, size_t n) {
    size_t seen = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (isContinuation(text[i])) continue;
        // For "aéb" and n = 2, b is met at byte 3 with seen at 2, giving 3.
        if (seen++ == n) return i;
    }
    return text.size();
}

size_t lastStart(std::string_view text) {
    size_t i = text.size();
    while (i > 0 && isContinuation(text[i - 1]))
        --i;
    return i > 0 ? i - 1 : 0;
}

Decoded decode(std::string_view text, size_t at) {
    const Decoded bad{REPLACEMENT, 1, false};
    auto byte = [&](size_t k) { return static_cast<uint8_t>(text[at + k]); };
    // Read without a bounds check, so at must be below text.size().
    uint8_t lead = byte(0);
    size_t length = announcedLength(lead);
    if (length == 0 || at + length > text.size()) return bad;
    if (length == 1) return {lead, 1, true};
    if (!secondInRange(lead, byte(1))) return bad;
    // Keeps the lead's payload bits: C3 A9 gives 3, then 3 << 6 | 0x29 = 0xE9.
    char32_t c = lead & (0x7F >> length);
    for (size_t k = 1; k < length; ++k) {
        if (!isContinuation(static_cast<char>(byte(k)))) return bad;
        c = (c << 6) | (byte(k) & 0x3F);
    }
    return {c, length, true};
}

bool valid(std::string_view text) {
    for (size_t i = 0; i < text.size();) {
        Decoded d = decode(text, i);
        if (!d.wellFormed) return false;
        i += d.length;
    }
    return true;
}

}  // namespace platform::utf8
