/*
 * Declares a filter that carries its state from sample to sample, so use a separate object for
 * each stream.
 */
#pragma once

namespace gen_audio {

class Signal;

// A second-order filter section in the usual cookbook shapes.
class Biquad {
public:
    static Biquad lowPass(int rate, double freq, double q);
    static Biquad bandPass(int rate, double freq, double q);
    static Biquad highPass(int rate, double freq, double q);
    static Biquad highShelf(int rate, double freq, double q, double gainDb);

    float process(float x);
    void run(Signal& signal);

private:
    Biquad(double b0, double b1, double b2, double a0, double a1, double a2);

    double b0_, b1_, b2_, a1_, a2_;
    // Zero history: a new filter behaves as if silence came before.
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

}  // namespace gen_audio
