/*
 * Measures a signal's loudness in dB and scales it to a target. Samples pass a treble shelf and a
 * high-pass and are squared; the mean, over the loudest window or the whole signal, becomes the
 * level that sets the gain.
 */
#include "Loudness.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "Biquad.h"
#include "Signal.h"

namespace gen_audio {

namespace {

constexpr double kWindow = 0.4;
constexpr double kHop = 0.1;

double toDb(double meanSquare) {
    // The floor keeps the logarithm finite for silence, which comes out at about -200.7 dB.
    return -0.691 + 10.0 * std::log10(std::max(meanSquare, 1e-20));
}

}  // namespace

std::vector<double> Loudness::weightedSquares(const Signal& s) {
    Biquad shelf = Biquad::highShelf(s.rate(), 1682, 0.71, 4.0);
    Biquad highPass = Biquad::highPass(s.rate(), 38, 0.5);
    std::vector<double> squares(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double y = highPass.process(shelf.process(s[i]));
        squares[i] = y * y;
    }
    return squares;
}

double Loudness::momentary(const Signal& s) {
    const std::vector<double> sq = weightedSquares(s);
    const auto window = static_cast<std::size_t>(kWindow * s.rate());
    const auto hop = static_cast<std::size_t>(kHop * s.rate());
    double best = 0;
    // The first pass runs even for a signal shorter than a window, whose sum is still divided by
    // the full window.
    for (std::size_t start = 0; start == 0 || start + window <= sq.size(); start += hop) {
        const std::size_t end = std::min(start + window, sq.size());
        best = std::max(best, std::accumulate(sq.begin() + start, sq.begin() + end, 0.0) / window);
    }
    return toDb(best);
}

double Loudness::overall(const Signal& s) {
    const std::vector<double> sq = weightedSquares(s);
    return toDb(std::accumulate(sq.begin(), sq.end(), 0.0) / std::max<std::size_t>(sq.size(), 1));
}

double Loudness::peakDb(const Signal& s) {
    return 20.0 * std::log10(std::max(s.peak(), 1e-10f));
}

void Loudness::levelMomentary(Signal& s, double target, double ceilingDb) {
    level(s, momentary(s), target, ceilingDb);
}

void Loudness::levelOverall(Signal& s, double target, double ceilingDb) {
    level(s, overall(s), target, ceilingDb);
}

void Loudness::level(Signal& s, double measured, double target, double ceilingDb) {
    // With -20 measured, a target of -14, a peak of -3 and a ceiling of -1, the gain is the
    // smaller of 6 and 2 dB.
    const double gainDb = std::min(target - measured, ceilingDb - peakDb(s));
    s.scale(static_cast<float>(std::pow(10.0, gainDb / 20.0)));
}

}  // namespace gen_audio
