#pragma once
#include <cstddef>
#include <vector>

namespace gen_audio {

// A mono buffer of float samples (full scale is ±1) at a fixed rate.
class Signal {
public:
    Signal(int rate, double seconds);

    int rate() const { return rate_; }
    std::size_t size() const { return samples_.size(); }
    double seconds() const { return static_cast<double>(samples_.size()) / rate_; }
    float& operator[](std::size_t i) { return samples_[i]; }
    float operator[](std::size_t i) const { return samples_[i]; }

    // Adds `other` × gain from `at` seconds on. With wrap, whatever runs past the end continues at the
    // start, so a loop built this way has no seam.
    void mix(const Signal& other, double at, float gain, bool wrap = false);
    void scale(float gain);
    // Raised-cosine fades at both ends, so a one-shot starts and ends at rest.
    void fade(double in, double out);

    float peak() const;

private:
    int rate_;
    std::vector<float> samples_;
};

}  // namespace gen_audio
