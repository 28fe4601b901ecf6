/*
 * Splits Duration into a quarter for growing and three quarters for settling: with the inherited
 * defaults, to 1.1 in 0.125 s and back to 1 in 0.375 s.
 */
#include "ui/UIBeat.h"

#include "platform/tween/Sequence.h"

platform::Sequence UIBeat::out() {
    return platform::Tween::sequence().append(
        platform::Tween::scale(transform(), 1 + Size, Duration * 0.25f));
}

platform::Tween UIBeat::back() {
    return platform::Tween::scale(transform(), 1, Duration * 0.75f);
}
