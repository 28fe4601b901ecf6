/*
 * Expands one 64-bit seed into the generator's four state words and shapes its output into floats
 * and ints. The derived draws all take their bits from next(), so adding or dropping a draw shifts
 * the values later callers get.
 */
#include "platform/random/Random.h"

namespace platform {

namespace {
uint64_t splitmix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}
uint64_t rotl(uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}
}  // namespace

void Random::reseed(uint64_t seed) {
    // splitmix() advances seed on each pass, so the words differ even for seed 0; an all-zero
    // state would make next() return 0 forever.
    for (auto& s : s_)
        s = splitmix(seed);
}

uint64_t Random::next() {
    uint64_t result = rotl(s_[1] * 5, 7) * 9;
    uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = rotl(s_[3], 45);
    return result;
}

double Random::unit() {
    // The top 53 bits fit a double exactly, so the largest result is 1 - 2^-53.
    return static_cast<double>(next() >> 11) * 0x1.0p-53;
}

float Random::range(float a, float b) {
    // 2^24 + 1 evenly spaced values from a to b, both ends reachable.
    constexpr uint64_t steps = 1u << 24;
    uint64_t k = next() % (steps + 1);
    return a + (b - a) * static_cast<float>(static_cast<double>(k) / steps);
}

int Random::rangeInt(int a, int b) {
    // A reversed range returns a without drawing, leaving the sequence untouched.
    if (b < a) return a;
    // Widened first: the full int range has a span of 2^32.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(b) - a) + 1;
    // Rejection sampling: no modulo bias.
    uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    uint64_t v;
    do {
        v = next();
    } while (v >= limit);
    return static_cast<int>(a + static_cast<int64_t>(v % span));
}

}  // namespace platform
