/*
 * Builds each swing as a turn out and a turn back to rest. By default a step lasts 0.5 seconds, so
 * one side takes 1 second and both take the full 2.
 */
#include "ui/UISwing.h"

#include "platform/tween/Sequence.h"

platform::Sequence UISwing::PursueGoSequence() {
    return _swing({Angle});
}

platform::Sequence UISwing::PursueBackSequence() {
    return _swing({-Angle});
}

platform::Sequence UISwing::PursueGoBackSequence() {
    return _swing({Angle, -Angle});
}

platform::Sequence UISwing::_swing(std::initializer_list<float> angles) {
    platform::Sequence sequence = platform::Tween::sequence();
    for (float angle : angles) {
        sequence.append(platform::Tween::rotateLocal(transform(), _turn(angle), Duration * 0.25f));
        sequence.append(platform::Tween::rotateLocal(transform(), _turn(0), Duration * 0.25f));
    }
    return sequence;
}
