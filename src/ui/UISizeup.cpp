/*
 * Scales up with an overshoot: by default to 1.15, then down to 1.1, in 0.25 seconds each.
 */
#include "ui/UISizeup.h"

#include "platform/tween/Sequence.h"

platform::Sequence UISizeup::PursueGoSequence() {
    return _swell();
}

platform::Sequence UISizeup::PursueBackSequence() {
    return platform::Tween::sequence().append(_rest());
}

platform::Sequence UISizeup::PursueGoBackSequence() {
    return _swell().append(_rest());
}

platform::Sequence UISizeup::_swell() {
    return platform::Tween::sequence()
        .append(platform::Tween::scale(transform(), 1 + Size * 1.5f, Duration * 0.5f))
        .append(platform::Tween::scale(transform(), 1 + Size, Duration * 0.5f));
}

// Takes a fixed 0.2 seconds, so Duration sets only the pace of the swell.
platform::Tween UISizeup::_rest() {
    return platform::Tween::scale(transform(), 1, 0.2f);
}
