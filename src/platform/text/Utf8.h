#pragma once
#include <cstddef>
#include <string_view>

// Code points of UTF-8 text. Counting and cutting go by lead bytes, so a stray continuation
// byte rides along with the code point before it; decoding is strict.
namespace platform::utf8 {

constexpr char32_t REPLACEMENT = 0xFFFD;

// 10xxxxxx: a byte inside a multi-byte sequence.
constexpr bool isContinuation(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

size_t count(std::string_view text);
// Byte length of the first n code points (the whole text when it has fewer).
size_t bytesOfFirst(std::string_view text, size_t n);
// Where the last code point starts; 0 for a text of continuation bytes alone.
size_t lastStart(std::string_view text);

struct Decoded {
    char32_t codePoint;
    size_t length;  // bytes read: 1 for a malformed byte
    bool wellFormed;
};
// The sequence at byte `at`: U+FFFD over one byte for a truncated sequence, an over-long form,
// a surrogate or anything past U+10FFFF.
Decoded decode(std::string_view text, size_t at);
bool valid(std::string_view text);

}  // namespace platform::utf8
