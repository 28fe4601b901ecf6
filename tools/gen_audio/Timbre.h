#pragma once
#include <vector>

#include "Partial.h"

namespace gen_audio {

// The recipe of an instrument: a few sine partials under one envelope. Only sines, so nothing aliases
// as long as the partials stay under the Nyquist limit (Voice drops the ones that would not).
struct Timbre {
    std::vector<Partial> partials;
    double attack;           // seconds to full level (raised cosine)
    double decay;            // exponential time constant in seconds; 0 holds the level (pads)
    double release;          // seconds of fade after the note is let go
    double detuneCents = 0;  // > 0 adds a quieter copy of each partial either side, for a soft chorus

    static Timbre softBell();
    static Timbre glass();
    static Timbre kalimba();
    static Timbre marimba();
    static Timbre musicBox();
    static Timbre woodBlock();
    static Timbre droplet();
    static Timbre pad();
    static Timbre bass();
    static Timbre harp();
};

}  // namespace gen_audio
