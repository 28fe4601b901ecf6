#pragma once
#include <cstdint>

namespace gen_audio {

// A small seeded generator, so every build synthesises the very same files.
class Noise {
public:
    explicit Noise(std::uint64_t seed);

    // Uniform in [-1, 1).
    double next();
    // Uniform in [a, b).
    double between(double a, double b);

private:
    std::uint64_t state_;
};

}  // namespace gen_audio
