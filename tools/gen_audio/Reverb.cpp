/*
 * Sends each sample through parallel combs, sums them and passes the sum through the all-passes in
 * series. The delay lines keep their contents between samples, which lets applyLooped() carry the
 * first pass's tail into the second.
 */
#include "Reverb.h"

#include "Signal.h"

namespace gen_audio {

namespace {

// Delay lengths in samples at 44.1 kHz, mutually prime so the echoes do not pile up.
constexpr int kCombDelays[] = {1116, 1188, 1277, 1356, 1422, 1491};
constexpr int kAllPassDelays[] = {556, 441};
constexpr float kFeedback = 0.82f;
constexpr float kDamping = 0.35f;
constexpr float kInput = 0.02f;

}  // namespace

Reverb::Line Reverb::line(int delay, int rate) {
    // Scales the delay to the actual rate: at 22050 Hz, 1116 becomes 558 samples.
    return {std::vector<float>(static_cast<std::size_t>(delay) * rate / 44100), 0, 0};
}

Reverb::Reverb(int rate) {
    for (int d : kCombDelays)
        combs_.push_back(line(d, rate));
    for (int d : kAllPassDelays)
        allPasses_.push_back(line(d, rate));
}

void Reverb::applyLooped(Signal& loop, float wet) {
    // The output is dropped and the loop stays dry; this pass only fills the delay lines.
    for (std::size_t i = 0; i < loop.size(); ++i)
        process(loop[i]);
    for (std::size_t i = 0; i < loop.size(); ++i) {
        const float dry = loop[i];
        loop[i] = dry + wet * process(dry);
    }
}

float Reverb::process(float x) {
    float sum = 0;
    for (Line& c : combs_)
        sum += comb(c, x * kInput);
    for (Line& a : allPasses_)
        sum = allPass(a, sum);
    return sum;
}

float Reverb::comb(Line& l, float x) {
    const float out = l.buffer[l.at];
    // A one-pole low-pass inside the feedback, so high frequencies lose more on each trip round.
    l.filtered = out * (1 - kDamping) + l.filtered * kDamping;
    l.buffer[l.at] = x + l.filtered * kFeedback;
    l.at = (l.at + 1) % l.buffer.size();
    return out;
}

float Reverb::allPass(Line& l, float x) {
    const float delayed = l.buffer[l.at];
    l.buffer[l.at] = x + delayed * 0.5f;
    l.at = (l.at + 1) % l.buffer.size();
    return delayed - x;
}

}  // namespace gen_audio
