/*
 * Builds a note by adding up sines: render() computes one envelope, then addPartial() mixes each
 * partial into the same output, with two detuned copies if the timbre asks for them. play() is a
 * sweep whose two ends are equal. The envelope covers attack and release only; the decay is
 * applied per partial, since each can die away at its own rate.
 */
#include "Voice.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <utility>

namespace gen_audio {

namespace {

// Beating against the centre is kept shallow so the chorus shimmers rather than throbs.
constexpr double kDetunedCopyLevel = 0.3;

// The clamp lets callers pass times beyond the ramp: they get 0 before it and 1 after it.
double raisedCosine(double x) {
    const double s = std::sin(0.5 * std::numbers::pi * std::clamp(x, 0.0, 1.0));
    return s * s;
}

}  // namespace

Voice::Voice(int rate, Timbre timbre) : rate_(rate), timbre_(std::move(timbre)) {}

Signal Voice::play(double freq, double hold) const {
    return render(freq, freq, 0, hold);
}

Signal Voice::sweep(double from, double to, double glide, double hold) const {
    return render(from, to, glide, hold);
}

Signal Voice::render(double from, double to, double glide, double hold) const {
    Signal out(rate_, hold + timbre_.release);
    const std::vector<float> env = envelope(hold);
    for (const Partial& p : timbre_.partials) {
        addPartial(out, env, p, 1.0, from, to, glide);
        if (timbre_.detuneCents <= 0) continue;
        // 1200 cents are an octave, so 12 cents would give a ratio of about 1.007.
        const double d = std::pow(2.0, timbre_.detuneCents / 1200.0);
        addPartial(out, env, {p.ratio, p.amp * kDetunedCopyLevel, p.decay}, d, from, to, glide);
        addPartial(out, env, {p.ratio, p.amp * kDetunedCopyLevel, p.decay}, 1.0 / d, from, to, glide);
    }
    return out;
}

std::vector<float> Voice::envelope(double hold) const {
    // Takes the length from a Signal built like the output, so both round to the same sample
    // count.
    const std::size_t n = Signal(rate_, hold + timbre_.release).size();
    std::vector<float> env(n);
    for (std::size_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / rate_;
        const double attack = timbre_.attack > 0 ? raisedCosine(t / timbre_.attack) : 1.0;
        const double release = t < hold ? 1.0 : 1.0 - raisedCosine((t - hold) / timbre_.release);
        env[i] = static_cast<float>(attack * release);
    }
    return env;
}

void Voice::addPartial(Signal& out, const std::vector<float>& env, const Partial& p, double detune,
                       double from, double to, double glide) const {
    const double scale = p.ratio * detune;
    // Skips the partial for the whole note if either end of the sweep is too high; at 22050 Hz the
    // limit is 9922.5 Hz.
    if (std::max(from, to) * scale >= 0.45 * rate_) return;
    // Multiplied in once per sample, this brings the level to 1/e after timbre_.decay * p.decay
    // seconds.
    const double fall = timbre_.decay > 0 ? std::exp(-1.0 / (timbre_.decay * p.decay * rate_)) : 1.0;
    const auto turn = [&](double f) { return std::polar(1.0, 2.0 * std::numbers::pi * f * scale / rate_); };
    // A rotating phasor instead of a sine per sample; it only needs re-aiming while the pitch glides.
    std::complex<double> phasor = 1.0;
    std::complex<double> step = turn(from);
    bool gliding = glide > 0;
    double level = p.amp;
    for (std::size_t i = 0; i < out.size(); ++i) {
        if (gliding) {
            const double x = std::min(static_cast<double>(i) / rate_ / glide, 1.0);
            step = turn(from * std::pow(to / from, x));
            // Once x reaches 1, step already holds the final pitch and needs no more updates.
            gliding = x < 1.0;
        }
        out[i] += static_cast<float>(level * env[i] * phasor.imag());
        phasor *= step;
        level *= fall;
    }
}

}  // namespace gen_audio
