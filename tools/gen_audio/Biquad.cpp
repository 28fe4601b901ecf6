/*
 * Builds second-order filters from the widely used audio cookbook formulas and runs samples
 * through them. A factory turns rate, frequency and q into a cosine and alpha, the constructor
 * divides the coefficients by a0, and process applies them with the last two inputs and outputs
 * kept as state, so samples must arrive in order.
 */
#include "Biquad.h"

#include <cmath>
#include <numbers>

#include "Signal.h"

namespace gen_audio {

namespace {

struct Shape {
    double cosw;
    double alpha;
};

Shape shape(int rate, double freq, double q) {
    const double w = 2.0 * std::numbers::pi * freq / rate;
    return {std::cos(w), std::sin(w) / (2.0 * q)};
}

}  // namespace

Biquad::Biquad(double b0, double b1, double b2, double a0, double a1, double a2)
    : b0_(b0 / a0), b1_(b1 / a0), b2_(b2 / a0), a1_(a1 / a0), a2_(a2 / a0) {}

Biquad Biquad::lowPass(int rate, double freq, double q) {
    const Shape s = shape(rate, freq, q);
    return {(1 - s.cosw) / 2, 1 - s.cosw, (1 - s.cosw) / 2, 1 + s.alpha, -2 * s.cosw, 1 - s.alpha};
}

Biquad Biquad::bandPass(int rate, double freq, double q) {
    const Shape s = shape(rate, freq, q);
    return {s.alpha, 0, -s.alpha, 1 + s.alpha, -2 * s.cosw, 1 - s.alpha};
}

Biquad Biquad::highPass(int rate, double freq, double q) {
    const Shape s = shape(rate, freq, q);
    return {(1 + s.cosw) / 2, -(1 + s.cosw), (1 + s.cosw) / 2, 1 + s.alpha, -2 * s.cosw, 1 - s.alpha};
}

Biquad Biquad::highShelf(int rate, double freq, double q, double gainDb) {
    const Shape s = shape(rate, freq, q);
    // The divisor is 40 because the shelf's full gain is a squared: 12 dB gives an a of about 2,
    // and so about 4 times the amplitude.
    const double a = std::pow(10.0, gainDb / 40.0);
    const double root = 2 * std::sqrt(a) * s.alpha;
    return {a * ((a + 1) + (a - 1) * s.cosw + root), -2 * a * ((a - 1) + (a + 1) * s.cosw),
            a * ((a + 1) + (a - 1) * s.cosw - root), (a + 1) - (a - 1) * s.cosw + root,
            2 * ((a - 1) - (a + 1) * s.cosw),        (a + 1) - (a - 1) * s.cosw - root};
}

float Biquad::process(float x) {
    const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    // The older value moves along before the newer one replaces it; the other order would lose it.
    x2_ = x1_;
    x1_ = x;
    y2_ = y1_;
    y1_ = y;
    return static_cast<float>(y);
}

void Biquad::run(Signal& signal) {
    for (std::size_t i = 0; i < signal.size(); ++i)
        signal[i] = process(signal[i]);
}

}  // namespace gen_audio
