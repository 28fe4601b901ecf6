/*
 * Splits a melody string into tokens and adds up their beats: parse() uses the running sum as each
 * note's onset, length() returns the total.
 */
#include "Phrase.h"

#include <stdexcept>
#include <string>

#include "Pitch.h"

namespace gen_audio {

namespace {

struct Token {
    std::string_view name;
    double beats;
};

// Calls f(token) for every "name:beats" token separated by single spaces.
template <typename F>
void eachToken(std::string_view text, F f) {
    while (!text.empty()) {
        const std::size_t space = text.find(' ');
        const std::string_view token = text.substr(0, space);
        const std::size_t colon = token.find(':');
        if (colon == std::string_view::npos) throw std::invalid_argument("bad note: " + std::string(token));
        f(Token{token.substr(0, colon), std::stod(std::string(token.substr(colon + 1)))});
        // With no space left, npos + 1 would wrap to 0 and read the same token forever, so the
        // text is emptied instead.
        text = space == std::string_view::npos ? std::string_view{} : text.substr(space + 1);
    }
}

}  // namespace

std::vector<Phrase::Note> Phrase::parse(std::string_view text) {
    std::vector<Note> notes;
    double beat = 0;
    eachToken(text, [&](const Token& t) {
        // A rest adds no note but still moves the beat: "E5:1 r:0.5 G5:1" puts G5 at 1.5.
        if (t.name != "r") notes.push_back({beat, t.beats, Pitch::midi(t.name)});
        beat += t.beats;
    });
    return notes;
}

double Phrase::length(std::string_view text) {
    double beats = 0;
    eachToken(text, [&](const Token& t) { beats += t.beats; });
    return beats;
}

}  // namespace gen_audio
