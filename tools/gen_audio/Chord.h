#pragma once
#include <string_view>
#include <vector>

namespace gen_audio {

// One bar's harmony: a bass note and the voiced tones above it, written "C2|C3 G3 B3 E4".
struct Chord {
    int bass;
    std::vector<int> tones;

    static Chord parse(std::string_view text);
};

}  // namespace gen_audio
