#include "EffectBank.h"

#include <algorithm>

#include "Biquad.h"
#include "Noise.h"
#include "Pitch.h"
#include "Timbre.h"
#include "Voice.h"

namespace gen_audio {

namespace {

// Silence after the last note: enough for the release, and nothing is cut short.
constexpr double kTail = 0.05;

// The six tap notes (C+ is the C an octave above C).
struct Bell {
    SeName name;
    const char* note;
};
constexpr std::array<Bell, 6> kBells = {
    {{"C", "C5"}, {"E", "E5"}, {"F", "F5"}, {"G", "G5"}, {"B", "B5"}, {"C+", "C6"}}};

template <class Entry, std::size_t N>
const Entry* named(const std::array<Entry, N>& table, std::string_view name) {
    auto it = std::find_if(table.begin(), table.end(), [&](const Entry& e) { return e.name.text() == name; });
    return it == table.end() ? nullptr : &*it;
}

}  // namespace

const std::array<EffectBank::Recipe, 9> EffectBank::kRecipes = {{
    {"one23", &EffectBank::coin},
    {"one26", &EffectBank::removed},
    {"Menu3A", &EffectBank::menu},
    {"button", &EffectBank::button},
    {"button34", &EffectBank::step},
    {"button35", &EffectBank::jump},
    {"button82", &EffectBank::sparkle},
    {"faucet02", &EffectBank::water},
    {"DROP_Designed_mono", &EffectBank::drop},
}};

EffectBank::EffectBank(int rate) : rate_(rate) {}

std::optional<Signal> EffectBank::make(std::string_view name) const {
    if (const Bell* b = named(kBells, name)) return bell(b->note);
    if (const Recipe* r = named(kRecipes, name)) return (this->*r->make)();
    return std::nullopt;
}

Signal EffectBank::bell(const char* note) const {
    return strikes(Timbre::softBell(), {{0, note, 1.1, 1}});
}

Signal EffectBank::strikes(const Timbre& timbre, std::initializer_list<Strike> notes) const {
    const Voice voice(rate_, timbre);
    double end = 0;
    for (const Strike& s : notes)
        end = std::max(end, s.at + s.hold + timbre.release);
    Signal out(rate_, end + kTail);
    for (const Strike& s : notes)
        out.mix(voice.play(Pitch::hz(Pitch::midi(s.note)), s.hold), s.at, s.gain);
    return out;
}

// A bright two-step glint up a fifth.
Signal EffectBank::coin() const {
    return strikes(Timbre::glass(), {{0, "C6", 0.06, 0.8f}, {0.075, "G6", 0.5, 1}, {0.075, "C7", 0.3, 0.2f}});
}

// The same glint falling, softer.
Signal EffectBank::removed() const {
    return strikes(Timbre::kalimba(), {{0, "G5", 0.08, 0.9f}, {0.09, "C5", 0.4, 1}});
}

Signal EffectBank::menu() const {
    return strikes(Timbre::marimba(), {{0, "E5", 0.05, 0.8f}, {0.06, "A5", 0.25, 1}});
}

// A small pop that falls in pitch.
Signal EffectBank::button() const {
    const Voice voice(rate_, Timbre::droplet());
    Signal out(rate_, 0.2);
    out.mix(voice.sweep(1400, 800, 0.03, 0.06), 0, 1);
    return out;
}

// A soft wooden tock over a little body.
Signal EffectBank::step() const {
    Signal out = strikes(Timbre::woodBlock(), {{0, "G5", 0.08, 1}});
    out.mix(strikes(Timbre::marimba(), {{0, "G4", 0.06, 0.5f}}), 0, 1);
    return out;
}

// A quick run up the chord: the bigger jump of the two sort steps.
Signal EffectBank::jump() const {
    return strikes(
        Timbre::marimba(),
        {{0, "C5", 0.04, 0.7f}, {0.035, "E5", 0.04, 0.8f}, {0.07, "G5", 0.04, 0.9f}, {0.105, "C6", 0.2, 1}});
}

// Clean water: a shimmering arpeggio.
Signal EffectBank::sparkle() const {
    return strikes(Timbre::glass(), {{0, "C6", 0.1, 0.7f},
                                     {0.07, "E6", 0.1, 0.75f},
                                     {0.14, "G6", 0.1, 0.8f},
                                     {0.21, "C7", 0.8, 0.9f},
                                     {0.21, "E6", 0.8, 0.3f}});
}

// A running tap: band-limited noise that swells and wavers, with drops and bubbles in it.
Signal EffectBank::water() const {
    constexpr double kSeconds = 3.0;
    Noise noise(3);
    Signal hiss(rate_, kSeconds);
    Biquad body = Biquad::bandPass(rate_, 900, 0.6);
    Biquad low = Biquad::bandPass(rate_, 350, 1.0);
    Biquad waver = Biquad::lowPass(rate_, 6, 0.7);
    for (std::size_t i = 0; i < hiss.size(); ++i) {
        const auto n = static_cast<float>(noise.next());
        const float swell = 1.0f + 6.0f * waver.process(static_cast<float>(noise.next()));
        hiss[i] = (0.6f * body.process(n) + 0.3f * low.process(n)) * std::clamp(swell, 0.3f, 1.7f);
    }
    const Voice drops(rate_, Timbre::droplet());
    for (int i = 0; i < 240; ++i) {
        const double f = noise.between(600, 2800);
        const Signal bubble = drops.sweep(f, f * noise.between(1.3, 2.0), noise.between(0.008, 0.03), 0.02);
        hiss.mix(bubble, noise.between(0, kSeconds - 0.1), static_cast<float>(noise.between(0.03, 0.1)));
    }
    Biquad::lowPass(rate_, 5000, 0.7).run(hiss);
    hiss.fade(0.25, 0.8);
    return hiss;
}

// A water drop: a sine that leaps up in pitch and is gone, with a faint second plink.
Signal EffectBank::drop() const {
    const Voice voice(rate_, Timbre::droplet());
    Signal out(rate_, 0.25);
    out.mix(voice.sweep(500, 1500, 0.045, 0.1), 0, 1);
    out.mix(voice.sweep(1500, 2100, 0.02, 0.03), 0.03, 0.2f);
    return out;
}

}  // namespace gen_audio
