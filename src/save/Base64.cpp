/*
 * Turns bytes into Base64 text and back, refusing text that encode would not write. Three bytes
 * form a 24-bit number that is cut into four 6-bit indexes of the alphabet, and decoding reverses
 * this. decode runs a short loop over all groups but the last, which goes to decodeGroup, the one
 * place that accepts pads.
 */
#include "save/Base64.h"

#include <algorithm>
#include <array>

namespace {
constexpr std::string_view ALPHABET = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int PAD = -2;
constexpr int BAD = -1;

// Inverts ALPHABET into a table indexed by byte value. Both marks, BAD and PAD, are negative, so a
// caller can refuse them by sign alone.
constexpr std::array<int, 256> makeValues() {
    std::array<int, 256> values{};
    values.fill(BAD);
    for (size_t i = 0; i < ALPHABET.size(); ++i)
        values[static_cast<uint8_t>(ALPHABET[i])] = static_cast<int>(i);
    values['='] = PAD;
    return values;
}
constexpr std::array<int, 256> VALUES = makeValues();

// Decodes one group of four characters; the last group may end in one or two pads.
bool decodeGroup(std::string_view group, bool last, std::vector<uint8_t>& out) {
    std::array<int, 4> v{};
    for (size_t i = 0; i < 4; ++i)
        v[i] = VALUES[static_cast<uint8_t>(group[i])];
    // Even a single byte needs two characters, so neither of these may be a pad.
    if (v[0] < 0 || v[1] < 0) return false;
    int pads = (v[3] == PAD) + (v[2] == PAD);
    if (v[2] == PAD && v[3] != PAD) return false;
    if ((pads > 0 && !last) || v[2] == BAD || v[3] == BAD) return false;
    uint32_t bits = (uint32_t(v[0]) << 18) | (uint32_t(v[1]) << 12) | (uint32_t(pads < 2 ? v[2] : 0) << 6) |
                    uint32_t(pads < 1 ? v[3] : 0);
    // Bits that belong to no output byte must be zero, or several texts would decode to the same
    // bytes. "QQ==" gives 0x410000 and the byte 0x41; "QR==" gives 0x411000 and is refused.
    uint32_t unused = pads == 2 ? 0xFFFF : pads == 1 ? 0xFF : 0;
    if (bits & unused) return false;
    out.push_back(static_cast<uint8_t>(bits >> 16));
    if (pads < 2) out.push_back(static_cast<uint8_t>(bits >> 8));
    if (pads < 1) out.push_back(static_cast<uint8_t>(bits));
    return true;
}
}  // namespace

std::string Base64::encode(std::span<const uint8_t> bytes) {
    std::string out;
    // Rounds up to whole groups: 4 bytes give (4 + 2) / 3 * 4 = 8 characters.
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (size_t i = 0; i < bytes.size(); i += 3) {
        size_t n = std::min<size_t>(3, bytes.size() - i);
        uint32_t bits = uint32_t(bytes[i]) << 16;
        if (n > 1) bits |= uint32_t(bytes[i + 1]) << 8;
        if (n > 2) bits |= bytes[i + 2];
        out += ALPHABET[(bits >> 18) & 63];
        out += ALPHABET[(bits >> 12) & 63];
        out += n > 1 ? ALPHABET[(bits >> 6) & 63] : '=';
        out += n > 2 ? ALPHABET[bits & 63] : '=';
    }
    return out;
}

// Every group but the last has four characters of the alphabet and no pad, so any negative
// value (a pad or a character outside it) refuses the text.
std::optional<std::vector<uint8_t>> Base64::decode(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    if (text.empty()) return std::vector<uint8_t>();
    // The text has at least four characters here, so this cannot wrap below zero.
    const size_t last = text.size() - 4;
    std::vector<uint8_t> out(last / 4 * 3);
    uint8_t* to = out.data();
    for (size_t i = 0; i < last; i += 4) {
        int a = VALUES[static_cast<uint8_t>(text[i])], b = VALUES[static_cast<uint8_t>(text[i + 1])];
        int c = VALUES[static_cast<uint8_t>(text[i + 2])], d = VALUES[static_cast<uint8_t>(text[i + 3])];
        // The sign bit survives the OR, so one test covers all four values.
        if ((a | b | c | d) < 0) return std::nullopt;
        uint32_t bits = (uint32_t(a) << 18) | (uint32_t(b) << 12) | (uint32_t(c) << 6) | uint32_t(d);
        *to++ = static_cast<uint8_t>(bits >> 16);
        *to++ = static_cast<uint8_t>(bits >> 8);
        *to++ = static_cast<uint8_t>(bits);
    }
    // May move the buffer, after which the pointer used by the loop must not be used again.
    out.reserve(out.size() + 3);
    if (!decodeGroup(text.substr(last, 4), true, out)) return std::nullopt;
    return out;
}
