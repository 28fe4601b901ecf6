#pragma once

namespace gen_audio {

// One sine component of a timbre: frequency as a multiple of the note's, amplitude, and how fast it
// dies away relative to the timbre's decay (below 1: faster, as high partials of struck things do).
struct Partial {
    double ratio;
    double amp;
    double decay;
};

}  // namespace gen_audio
