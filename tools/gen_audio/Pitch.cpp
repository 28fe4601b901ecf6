/*
 * Turns note names into MIDI numbers and those into frequencies.
 */
#include "Pitch.h"

#include <cctype>
#include <cmath>
#include <stdexcept>
#include <string>

namespace gen_audio {

namespace {

constexpr int kSemitone[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G

}  // namespace

int Pitch::midi(std::string_view name) {
    const auto bad = [&] { return std::invalid_argument("not a note: " + std::string(name)); };
    if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') throw bad();
    int semitone = kSemitone[name[0] - 'A'];
    std::size_t i = 1;
    if (name[i] == '#' || name[i] == 'b') semitone += name[i++] == '#' ? 1 : -1;
    // Exactly one octave digit must end the name; "Bb" has none left and throws.
    if (i + 1 != name.size() || !std::isdigit(static_cast<unsigned char>(name[i]))) throw bad();
    // For "F#3", F is 5 and the sharp makes it 6, so 12 * (3 + 1) + 6 = 54.
    return 12 * (name[i] - '0' + 1) + semitone;
}

double Pitch::hz(int midi) {
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

}  // namespace gen_audio
