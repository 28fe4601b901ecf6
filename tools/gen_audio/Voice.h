#pragma once
#include "Signal.h"
#include "Timbre.h"

namespace gen_audio {

// Plays single notes of one timbre.
class Voice {
public:
    Voice(int rate, Timbre timbre);

    // A note of `freq` Hz held for `hold` seconds, then released.
    Signal play(double freq, double hold) const;
    // The same with the pitch gliding exponentially from `from` to `to` Hz over `glide` seconds.
    Signal sweep(double from, double to, double glide, double hold) const;

private:
    Signal render(double from, double to, double glide, double hold) const;
    std::vector<float> envelope(double hold) const;
    void addPartial(Signal& out, const std::vector<float>& env, const Partial& p, double detune, double from,
                    double to, double glide) const;

    int rate_;
    Timbre timbre_;
};

}  // namespace gen_audio
