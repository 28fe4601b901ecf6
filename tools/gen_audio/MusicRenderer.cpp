/*
 * Renders a score into one loop of audio. Each entry in the chord list is one bar: it is parsed
 * and handed to the pad, bass, arpeggio and offbeat layers, which mix their notes into the shared
 * signal from the bar's start time. Melody and bubbles are then laid over the whole length, and
 * the looped reverb comes last so that it takes in every layer.
 */
#include "MusicRenderer.h"

#include <cmath>
#include <stdexcept>
#include <utility>

#include "Phrase.h"
#include "Pitch.h"
#include "Reverb.h"
#include "Voice.h"

namespace gen_audio {

namespace {

// C major pentatonic, high up, for the bubbles.
constexpr int kBubbleNotes[] = {84, 86, 88, 91, 93};

}  // namespace

MusicRenderer::MusicRenderer(int rate, Score score) : rate_(rate), score_(std::move(score)), humanise_(7) {}

Signal MusicRenderer::render() {
    const double bars = static_cast<double>(score_.chords.size());
    // Beats may be fractions, so a tiny tolerance replaces exact equality; 4 bars of 4 beats need
    // a melody of 16.
    if (std::fabs(Phrase::length(score_.melody) - bars * score_.beatsPerBar) > 1e-9)
        throw std::invalid_argument("melody does not fill the loop");
    Signal out(rate_, bars * bar());
    for (std::size_t i = 0; i < score_.chords.size(); ++i) {
        const Chord chord = Chord::parse(score_.chords[i]);
        const double at = static_cast<double>(i) * bar();
        addPad(out, chord, at);
        addBass(out, chord, at);
        addArpeggio(out, chord, at);
        addOffbeats(out, chord, at);
    }
    addMelody(out);
    addBubbles(out);
    Reverb(rate_).applyLooped(out, score_.reverb);
    return out;
}

void MusicRenderer::addPad(Signal& out, const Chord& chord, double at) {
    const Voice pad(rate_, Timbre::pad());
    for (int tone : chord.tones)
        out.mix(pad.play(Pitch::hz(tone), bar()), at, score_.padGain, true);
}

void MusicRenderer::addBass(Signal& out, const Chord& chord, double at) {
    const Voice bass(rate_, Timbre::bass());
    if (!score_.bassFifths) {
        out.mix(bass.play(Pitch::hz(chord.bass), bar() * 0.9), at, score_.bassGain, true);
        return;
    }
    // The root sounds in the first half and the fifth, 7 semitones up, in the second; in a 2 s bar
    // they start near 0 and 1 s and are held 0.8 s each.
    const double half = bar() / 2;
    out.mix(bass.play(Pitch::hz(chord.bass), half * 0.8), at + jitter(), accent(score_.bassGain), true);
    out.mix(bass.play(Pitch::hz(chord.bass + 7), half * 0.8), at + half + jitter(),
            accent(score_.bassGain * 0.85f), true);
}

void MusicRenderer::addArpeggio(Signal& out, const Chord& chord, double at) {
    const Voice voice(rate_, score_.arpeggioTimbre);
    const double step = score_.arpeggioStep * beat();
    // Rounded because a step such as a third of a beat may not divide exactly; 4 beats at 0.5 give
    // 8 steps.
    const auto steps = static_cast<std::size_t>(std::lround(score_.beatsPerBar / score_.arpeggioStep));
    for (std::size_t i = 0; i < steps && !score_.arpeggio.empty(); ++i) {
        const int index = score_.arpeggio[i % score_.arpeggio.size()];
        // An index past the chord's tones wraps round, so index 3 on three tones plays the first;
        // 12 semitones lift it an octave.
        const int tone = chord.tones[static_cast<std::size_t>(index) % chord.tones.size()] + 12;
        const float gain = accent(score_.arpeggioGain) * (i == 0 ? 1.15f : 1.0f);
        out.mix(voice.play(Pitch::hz(tone), step), at + static_cast<double>(i) * step + jitter(), gain, true);
    }
}

void MusicRenderer::addOffbeats(Signal& out, const Chord& chord, double at) {
    if (score_.offbeatGain <= 0) return;
    const Voice voice(rate_, Timbre::marimba());
    for (int b = 0; b < score_.beatsPerBar; ++b) {
        // One time serves the whole chord, so its tones start together, while the accent is taken
        // anew for each.
        const double when = at + (b + 0.5) * beat() + jitter();
        // Starts at the second tone, so a chord with a single tone gets no offbeats.
        for (std::size_t t = 1; t < chord.tones.size(); ++t)
            out.mix(voice.play(Pitch::hz(chord.tones[t] + 12), beat() * 0.3), when,
                    accent(score_.offbeatGain), true);
    }
}

void MusicRenderer::addMelody(Signal& out) {
    const Voice voice(rate_, score_.melodyTimbre);
    for (const Phrase::Note& n : Phrase::parse(score_.melody)) {
        const double hold = n.beats * beat() * 0.95;
        out.mix(voice.play(Pitch::hz(n.midi), hold), n.beat * beat() + jitter(), accent(score_.melodyGain),
                true);
    }
}

void MusicRenderer::addBubbles(Signal& out) {
    const Voice voice(rate_, Timbre::droplet());
    Noise where(11);
    for (int i = 0; i < score_.bubbles; ++i) {
        const double at = where.between(0, out.seconds());
        // The fraction is cut off: 3.7 picks index 3, which is note 91.
        const int pick = static_cast<int>(where.between(0, std::size(kBubbleNotes)));
        const double f = Pitch::hz(kBubbleNotes[pick]);
        out.mix(voice.sweep(f * 0.55, f, 0.04, 0.05), at, static_cast<float>(where.between(0.06, 0.12)),
                true);
    }
}

}  // namespace gen_audio
