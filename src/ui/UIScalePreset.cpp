/*
 * Builds the three sequences the base class plays from out() and back(), so a preset supplies just
 * those two.
 */
#include "ui/UIScalePreset.h"

#include "platform/tween/Sequence.h"

platform::Sequence UIScalePreset::PursueGoSequence() {
    return out();
}

platform::Sequence UIScalePreset::PursueBackSequence() {
    return platform::Tween::sequence().append(back());
}

platform::Sequence UIScalePreset::PursueGoBackSequence() {
    // out() returns a sequence, not a single tween, so the way back can be appended to it
    // directly.
    return out().append(back());
}
