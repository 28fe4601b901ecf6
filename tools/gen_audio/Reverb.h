#pragma once
#include <cstddef>
#include <vector>

namespace gen_audio {

class Signal;

// A small, dark room (parallel damped combs into two all-passes) for the music.
class Reverb {
public:
    explicit Reverb(int rate);

    // Adds the room to a loop. The loop is run through twice and the second pass kept, so the tail
    // from the end of the loop rings on into its start and the seam stays continuous.
    void applyLooped(Signal& loop, float wet);

private:
    struct Line {
        std::vector<float> buffer;
        std::size_t at = 0;
        float filtered = 0;
    };

    static Line line(int delay, int rate);
    float process(float x);
    static float comb(Line& line, float x);
    static float allPass(Line& line, float x);

    std::vector<Line> combs_;
    std::vector<Line> allPasses_;
};

}  // namespace gen_audio
