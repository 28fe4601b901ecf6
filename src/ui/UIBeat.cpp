/*
 * Builds the pulse from two scale steps that share Duration one to three: with the defaults, up to
 * 1.1 in 0.125 seconds and back to 1 in 0.375.
 */
#include "ui/UIBeat.h"

#include "platform/tween/Sequence.h"

platform::Sequence UIBeat::PursueGoSequence() {
    return platform::Tween::sequence().append(_grow());
}

platform::Sequence UIBeat::PursueBackSequence() {
    return platform::Tween::sequence().append(_settle());
}

platform::Sequence UIBeat::PursueGoBackSequence() {
    return platform::Tween::sequence().append(_grow()).append(_settle());
}

platform::Tween UIBeat::_grow() {
    return platform::Tween::scale(transform(), 1 + Size, Duration * 0.25f);
}

platform::Tween UIBeat::_settle() {
    return platform::Tween::scale(transform(), 1, Duration * 0.75f);
}
