#pragma once
#include "Chord.h"
#include "Noise.h"
#include "Score.h"
#include "Signal.h"

namespace gen_audio {

// Turns a score into one seamless loop: every note that rings past the end of the loop is wrapped
// round to its start, and the room is run in a loop too.
class MusicRenderer {
public:
    MusicRenderer(int rate, Score score);

    // Throws std::invalid_argument when the melody does not fill the loop exactly.
    Signal render();

private:
    double beat() const { return 60.0 / score_.bpm; }
    double bar() const { return beat() * score_.beatsPerBar; }
    // A few milliseconds of timing and a little level, so the loop does not sound like a machine.
    double jitter() { return humanise_.between(-0.006, 0.006); }
    float accent(float gain) { return gain * static_cast<float>(humanise_.between(0.85, 1.05)); }

    void addPad(Signal& out, const Chord& chord, double at);
    void addBass(Signal& out, const Chord& chord, double at);
    void addArpeggio(Signal& out, const Chord& chord, double at);
    void addOffbeats(Signal& out, const Chord& chord, double at);
    void addMelody(Signal& out);
    void addBubbles(Signal& out);

    int rate_;
    Score score_;
    Noise humanise_;
};

}  // namespace gen_audio
