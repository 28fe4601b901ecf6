/*
 * Stores the samples and mixes, scales and fades them in place. Times come in as seconds and are
 * turned into sample counts with rate_.
 */
#include "Signal.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace gen_audio {

Signal::Signal(int rate, double seconds)
    : rate_(rate), samples_(static_cast<std::size_t>(std::lround(seconds * rate)), 0.0f) {}

void Signal::mix(const Signal& other, double at, float gain, bool wrap) {
    // An empty buffer would make the modulo below divide by zero.
    if (samples_.empty()) return;
    const long start = std::lround(at * rate_);
    const long n = static_cast<long>(samples_.size());
    for (std::size_t i = 0; i < other.size(); ++i) {
        long j = start + static_cast<long>(i);
        // In C++ the remainder keeps the sign, hence the second step: with n = 100, j = -3 gives
        // 97 and j = 205 gives 5.
        if (wrap) j = ((j % n) + n) % n;
        // Without wrap, whatever falls before the start or past the end is dropped.
        if (j < 0 || j >= n) continue;
        samples_[static_cast<std::size_t>(j)] += other[i] * gain;
    }
}

void Signal::scale(float gain) {
    for (float& s : samples_)
        s *= gain;
}

void Signal::fade(double in, double out) {
    const std::size_t n = samples_.size();
    const auto inLen = static_cast<std::size_t>(in * rate_);
    const auto outLen = static_cast<std::size_t>(out * rate_);
    for (std::size_t i = 0; i < std::min(inLen, n); ++i) {
        const double s = std::sin(0.5 * std::numbers::pi * static_cast<double>(i) / inLen);
        samples_[i] *= static_cast<float>(s * s);
    }
    for (std::size_t i = 0; i < std::min(outLen, n); ++i) {
        const double s = std::sin(0.5 * std::numbers::pi * static_cast<double>(i) / outLen);
        // Runs backwards from the end, so i = 0 silences the very last sample.
        samples_[n - 1 - i] *= static_cast<float>(s * s);
    }
}

float Signal::peak() const {
    float p = 0.0f;
    for (float s : samples_)
        p = std::max(p, std::fabs(s));
    return p;
}

}  // namespace gen_audio
