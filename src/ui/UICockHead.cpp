/*
 * Builds the tilt from turns about z. Going already ends upright, so go-then-back is the same
 * sequence.
 */
#include "ui/UICockHead.h"

#include "platform/tween/Sequence.h"

platform::Sequence UICockHead::PursueGoSequence() {
    return _tilt();
}

// Brings a tilt that was cut short upright again.
platform::Sequence UICockHead::PursueBackSequence() {
    return platform::Tween::sequence().append(_turn(0, 0.3f));
}

platform::Sequence UICockHead::PursueGoBackSequence() {
    return _tilt();
}

// The middle turn covers 20 degrees, hence twice the time: the speed stays at 100 degrees a
// second.
platform::Sequence UICockHead::_tilt() {
    return platform::Tween::sequence()
        .append(_turn(10, 0.1f))
        .append(_turn(-10, 0.2f))
        .append(_turn(0, 0.1f));
}

platform::Tween UICockHead::_turn(float degrees, float duration) {
    return platform::Tween::rotateLocal(transform(), platform::Vector3(0, 0, degrees), duration);
}
