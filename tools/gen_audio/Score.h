#pragma once
#include <string>
#include <vector>

#include "Timbre.h"

namespace gen_audio {

// Everything a looping track is made of. The loop is exactly `chords.size()` bars long.
struct Score {
    double bpm = 72;
    int beatsPerBar = 4;
    std::vector<std::string> chords = {};  // one per bar, see Chord
    std::string melody = {};               // see Phrase; must fill the whole loop
    Timbre melodyTimbre = Timbre::softBell();
    float melodyGain = 0.3f;
    std::vector<int> arpeggio =
        {};  // indices into the bar's chord tones (an octave up), one per step; may be empty
    double arpeggioStep = 0.5;  // beats
    Timbre arpeggioTimbre = Timbre::kalimba();
    float arpeggioGain = 0.15f;
    float padGain = 0.06f;
    float bassGain = 0.3f;
    bool bassFifths = false;  // root on the first beat and the fifth half-way; else one long root
    float offbeatGain = 0;    // plucked chords on every off-beat; 0 for none
    int bubbles = 0;          // little rising blips scattered over the loop
    float reverb = 0.8f;
};

}  // namespace gen_audio
