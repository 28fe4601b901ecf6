#pragma once
#include <string_view>
#include <vector>

namespace gen_audio {

// A melody written as "E5:1 G5:0.5 r:0.5 ...": note name (or r for a rest) and length in beats.
class Phrase {
public:
    struct Note {
        double beat;   // onset from the start of the phrase
        double beats;  // written length
        int midi;
    };

    // The notes in order, rests left out. Throws std::invalid_argument on a malformed token.
    static std::vector<Note> parse(std::string_view text);
    // The phrase's length in beats, rests included.
    static double length(std::string_view text);
};

}  // namespace gen_audio
