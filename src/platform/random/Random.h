#pragma once
#include <cstdint>

namespace platform {

// The one engine RNG (xoshiro256**), seeded, with our own distributions so every
// platform and standard library gives the same sequence.
class Random {
public:
    explicit Random(uint64_t seed = 1) { reseed(seed); }

    void reseed(uint64_t seed);
    uint64_t next();
    // [0, 1)
    double unit();
    // Both ends included.
    float range(float a, float b);
    int rangeInt(int a, int b);

private:
    uint64_t s_[4]{};
};

}  // namespace platform
