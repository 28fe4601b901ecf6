/*
 * Steps a 64-bit xorshift state and scales its multiplied output, so equal seeds replay equal
 * sequences.
 */
#include "Noise.h"

namespace gen_audio {

// Seed 0 becomes state 1; a zero state would stay zero.
Noise::Noise(std::uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 1) {}

double Noise::next() {
    state_ ^= state_ >> 12;
    state_ ^= state_ << 25;
    state_ ^= state_ >> 27;
    const std::uint64_t x = state_ * 0x2545F4914F6CDD1Dull;
    return static_cast<double>(x >> 11) / static_cast<double>(1ull << 52) - 1.0;
}

double Noise::between(double a, double b) {
    return a + (b - a) * 0.5 * (next() + 1.0);
}

}  // namespace gen_audio
