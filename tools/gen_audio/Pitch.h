#pragma once
#include <string_view>

namespace gen_audio {

// Note names and frequencies in equal temperament, A4 = 440 Hz.
class Pitch {
public:
    // "C4" is 60; accidentals "#" and "b" ("F#3", "Bb2"). Throws std::invalid_argument otherwise.
    static int midi(std::string_view name);
    static double hz(int midi);
};

}  // namespace gen_audio
