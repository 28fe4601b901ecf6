#pragma once
#include "platform/tween/Tween.h"

namespace platform {

class SequenceNode;

// A tween made of steps. Steps are placed before the sequence starts moving (the frame it
// is made in); a step must be a tween of its own that is not in another sequence. Placing
// a step takes it over: it no longer plays on its own. Misuse is logged and ignored.
class Sequence : public Tween {
public:
    // After the steps already placed.
    Sequence& append(const Tween& step);
    // At the same time as the step (or interval) placed last.
    Sequence& join(const Tween& step);
    // At a time of its own from the start of the sequence.
    Sequence& insert(float at, const Tween& step);
    // A pause at the end / at the start, shifting every step placed so far.
    Sequence& appendInterval(float seconds);
    Sequence& prependInterval(float seconds);

private:
    friend class Tween;
    explicit Sequence(std::shared_ptr<SequenceNode> node);
    // The node when steps may still be placed; logs why not otherwise.
    SequenceNode* open(const char* what);
    bool accepts(const Tween& step, const char* what) const;
};

}  // namespace platform
