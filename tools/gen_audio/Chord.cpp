/*
 * Parses a chord by splitting at the bar and then at spaces: "C2|C3 G3" gives one bass and two
 * tones, and a text without bar or tones throws.
 */
#include "Chord.h"

#include <stdexcept>
#include <string>

#include "Pitch.h"

namespace gen_audio {

Chord Chord::parse(std::string_view text) {
    const std::size_t bar = text.find('|');
    if (bar == std::string_view::npos)
        throw std::invalid_argument("chord without bass: " + std::string(text));
    Chord chord{Pitch::midi(text.substr(0, bar)), {}};
    std::string_view rest = text.substr(bar + 1);
    while (!rest.empty()) {
        const std::size_t space = rest.find(' ');
        chord.tones.push_back(Pitch::midi(rest.substr(0, space)));
        // A trailing space ends the loop; two in a row pass an empty name to Pitch::midi.
        rest = space == std::string_view::npos ? std::string_view{} : rest.substr(space + 1);
    }
    if (chord.tones.empty()) throw std::invalid_argument("chord without tones: " + std::string(text));
    return chord;
}

}  // namespace gen_audio
