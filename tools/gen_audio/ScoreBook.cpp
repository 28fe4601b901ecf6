/*
 * Holds the music tracks as plain data: find() builds the matching Score afresh on each call. The
 * recipes use designated initialisers, which must follow the order of Score's fields, and a field
 * left out keeps its default from there. The figures depend on one another: a melody has to last
 * exactly as many beats as there are chords times beatsPerBar, or rendering throws, so adding or
 * dropping a bar means changing both.
 */
#include "ScoreBook.h"

namespace gen_audio {

// The match is exact and case-sensitive, and an unknown name gives nullopt rather than an
// exception. A new track needs a line here besides its recipe.
std::optional<Score> ScoreBook::find(std::string_view name) {
    if (name == "bgm_lagoon") return lagoon();
    if (name == "bgm_moonlight") return moonlight();
    if (name == "bgm_bubbles") return bubbles();
    if (name == "bgm_tidepool") return tidepool();
    return std::nullopt;
}

// Unhurried: a warm pad, a kalimba rippling in eighths, a bell singing over it.
Score ScoreBook::lagoon() {
    // 12 bars of 4 beats make 48 beats, 40 seconds at 72 bpm. Each line of the melody covers 16
    // beats, or four bars, rests included. The arpeggio's 8 steps of half a beat fill one bar, and
    // its indices stay within 0 to 3 because each chord lists four notes after the "|".
    return {
        .bpm = 72,
        .beatsPerBar = 4,
        .chords = {"C2|C3 G3 B3 E4", "A1|A2 E3 G3 C4", "F1|F2 C3 E3 A3", "G1|G2 D3 E3 B3", "C2|C3 G3 B3 E4",
                   "E2|E3 G3 B3 D4", "F1|F2 C3 E3 A3", "D2|D3 F3 A3 C4", "A1|A2 E3 G3 C4", "F1|F2 C3 E3 A3",
                   "D2|D3 A3 C4 F4", "G1|G2 D3 F3 B3"},
        .melody =
            "r:1 E5:1 G5:1 B5:1 A5:3 G5:1 E5:2 C5:1 A4:1 B4:2 D5:2 "
            "r:1 E5:1 G5:1 C6:1 B5:3 G5:1 A5:2 F5:1 E5:1 D5:2 F5:1 A5:1 "
            "G5:2 E5:2 F5:1 E5:1 C5:2 A5:2 F5:1 D5:1 D5:2 B4:1 r:1",
        .melodyTimbre = Timbre::softBell(),
        .melodyGain = 0.30f,
        .arpeggio = {0, 2, 1, 3, 2, 1, 3, 1},
        .arpeggioStep = 0.5,
        .arpeggioTimbre = Timbre::kalimba(),
        .arpeggioGain = 0.16f,
        .padGain = 0.07f,
        .bassGain = 0.30f,
        .reverb = 0.9f,
    };
}

// A slow waltz for the night: a music box over a harp and a faint pad.
Score ScoreBook::moonlight() {
    // 16 bars of 3 beats also make 48 beats, about 43.6 seconds at 66 bpm. With three beats to the
    // bar the arpeggio has 6 steps instead of 8, so that it still fills exactly one bar. The
    // melody's source lines do not break evenly: they hold 24, 21 and 3 beats.
    return {
        .bpm = 66,
        .beatsPerBar = 3,
        .chords = {"F1|F2 C3 E3 A3", "E2|E2 B2 D3 G3", "D2|D3 F3 A3 C4", "C2|C3 E3 G3 B3", "F1|F2 C3 E3 A3",
                   "G1|G2 D3 E3 B3", "E2|E3 G3 B3 D4", "A1|A2 E3 G3 C4", "D2|D3 F3 A3 C4", "G1|G2 D3 G3 B3",
                   "C2|C3 G3 B3 E4", "A1|A2 E3 G3 C4", "D2|D3 F3 A3 C4", "G1|G2 D3 G3 B3", "C2|C3 E3 G3 B3",
                   "C2|C3 G3 B3 D4"},
        .melody =
            "C6:2 A5:1 B5:2 G5:1 A5:2 F5:1 G5:3 A5:1 C6:1 E6:1 D6:2 B5:1 B5:2 G5:1 A5:3 "
            "F5:1 A5:1 C6:1 B5:2 D6:1 E6:2 B5:1 C6:2 A5:1 F5:1 A5:1 D6:1 B5:2 G5:1 E5:1 G5:1 B5:1 "
            "D6:1 B5:1 G5:1",
        .melodyTimbre = Timbre::musicBox(),
        .melodyGain = 0.24f,
        .arpeggio = {0, 1, 2, 3, 2, 1},
        .arpeggioStep = 0.5,
        .arpeggioTimbre = Timbre::harp(),
        .arpeggioGain = 0.12f,
        .padGain = 0.05f,
        .bassGain = 0.28f,
        .reverb = 1.0f,
    };
}

// Playful: marimba chords on the off-beats, a bouncing bass, a kalimba tune and bubbles rising.
Score ScoreBook::bubbles() {
    // 16 bars of 4 beats make 64 beats, 40 seconds at 96 bpm. No arpeggio is given, so it stays
    // empty by default, and the off-beat chords carry the rhythm in its place. The first five
    // melody lines hold 12 beats each and the last one 4.
    return {
        .bpm = 96,
        .beatsPerBar = 4,
        .chords = {"C2|C3 G3 C4 E4", "B1|B2 D3 G3 B3", "A1|A2 E3 A3 C4", "F1|F2 C3 F3 A3", "C2|C3 G3 C4 E4",
                   "E2|E3 G3 B3 E4", "F1|F2 C3 F3 A3", "G1|G2 D3 G3 B3", "A1|A2 E3 A3 C4", "E2|E3 G3 B3 E4",
                   "F1|F2 C3 F3 A3", "C2|C3 G3 C4 E4", "D2|D3 F3 A3 D4", "G1|G2 D3 G3 B3", "F1|F2 C3 F3 A3",
                   "G1|G2 D3 F3 B3"},
        .melody =
            "E5:0.5 G5:0.5 C6:1 G5:1 E5:1 D5:0.5 G5:0.5 B5:1 D6:1 B5:1 C6:1 A5:0.5 G5:0.5 E5:2 "
            "F5:0.5 A5:0.5 C6:1 A5:2 G5:0.5 E5:0.5 G5:1 C6:1 E6:1 D6:1 B5:1 G5:2 "
            "A5:0.5 C6:0.5 A5:1 F5:1 A5:1 G5:3 r:1 E5:0.5 A5:0.5 C6:1 B5:1 A5:1 "
            "G5:0.5 B5:0.5 E6:1 D6:1 B5:1 C6:1 A5:0.5 F5:0.5 A5:2 G5:2 E5:1 G5:1 "
            "F5:0.5 A5:0.5 D6:1 C6:1 A5:1 B5:1 D6:1 G5:2 A5:0.5 G5:0.5 F5:1 A5:1 C6:1 "
            "B5:1 G5:1 F5:1 D5:1",
        .melodyTimbre = Timbre::kalimba(),
        .melodyGain = 0.30f,
        .padGain = 0.04f,
        .bassGain = 0.32f,
        .bassFifths = true,
        .offbeatGain = 0.07f,
        .bubbles = 14,
        .reverb = 0.7f,
    };
}

// Rock pools at low tide: a harp trickling upwards under a music box, slow and bright.
Score ScoreBook::tidepool() {
    // 64 beats again, but at 80 bpm they last 48 seconds. Each melody line covers four bars, and
    // the arpeggio's 8 half-beat steps fill one bar.
    return {
        .bpm = 80,
        .beatsPerBar = 4,
        .chords = {"F1|F2 C3 E3 A3", "G1|G2 D3 F3 B3", "E2|E3 G3 B3 D4", "A1|A2 E3 G3 C4", "D2|D3 F3 A3 C4",
                   "G1|G2 D3 G3 B3", "C2|C3 G3 B3 E4", "C2|C3 E3 G3 C4", "F1|F2 C3 E3 A3", "E2|E3 G3 B3 D4",
                   "D2|D3 F3 A3 C4", "A1|A2 E3 G3 C4", "F1|F2 C3 F3 A3", "G1|G2 D3 F3 B3", "E2|E3 G3 B3 D4",
                   "G1|G2 D3 G3 B3"},
        .melody =
            "A5:1.5 G5:0.5 F5:1 E5:1 D5:1 F5:1 B5:2 G5:1.5 E5:0.5 D5:1 B4:1 C5:2 E5:2 "
            "F5:1 A5:1 C6:1.5 A5:0.5 B5:2 G5:1 D5:1 E5:1.5 G5:0.5 B5:1 D6:1 C6:3 r:1 "
            "C6:1.5 A5:0.5 G5:1 F5:1 E5:1 G5:1 B5:2 A5:1.5 F5:0.5 E5:1 D5:1 C5:2 A4:2 "
            "A5:1 C6:1 A5:1 F5:1 D5:1 F5:1 G5:1 B5:1 B5:1.5 G5:0.5 E5:1 B4:1 D5:3 r:1",
        .melodyTimbre = Timbre::musicBox(),
        .melodyGain = 0.26f,
        .arpeggio = {0, 1, 2, 3, 2, 3, 1, 2},
        .arpeggioStep = 0.5,
        .arpeggioTimbre = Timbre::harp(),
        .arpeggioGain = 0.13f,
        .padGain = 0.06f,
        .bassGain = 0.28f,
        .bubbles = 6,
        .reverb = 0.9f,
    };
}

}  // namespace gen_audio
