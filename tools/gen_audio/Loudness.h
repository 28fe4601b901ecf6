#pragma once
#include <vector>

namespace gen_audio {

class Signal;

// Loudness roughly as the ear weighs it: a high-pass under the bass and a lift of the treble before
// the mean square, in dB (0 for a full-scale 1 kHz sine is about -3).
class Loudness {
public:
    // The loudest 400 ms; a sound shorter than that counts as padded with silence.
    static double momentary(const Signal& s);
    // The whole signal.
    static double overall(const Signal& s);
    static double peakDb(const Signal& s);

    // Scales so that momentary() (or overall()) reaches `target`, unless the peak would then pass
    // `ceilingDb`; then the peak decides.
    static void levelMomentary(Signal& s, double target, double ceilingDb);
    static void levelOverall(Signal& s, double target, double ceilingDb);

private:
    static std::vector<double> weightedSquares(const Signal& s);
    static void level(Signal& s, double measured, double target, double ceilingDb);
};

}  // namespace gen_audio
