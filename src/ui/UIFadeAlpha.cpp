/*
 * Fades through a list of alphas, each step taking half of Duration, so there and back fills it:
 * 0.25 seconds each way by default.
 */
#include "ui/UIFadeAlpha.h"

#include "platform/tween/Sequence.h"
#include "platform/ui/Graphic.h"

platform::Sequence UIFadeAlpha::PursueGoSequence() {
    return _steps({ToAlpha});
}

platform::Sequence UIFadeAlpha::PursueBackSequence() {
    return _steps({FromAlpha});
}

platform::Sequence UIFadeAlpha::PursueGoBackSequence() {
    return _steps({ToAlpha, FromAlpha});
}

platform::Sequence UIFadeAlpha::_steps(std::initializer_list<float> alphas) {
    platform::Sequence sequence = platform::Tween::sequence();
    auto* graphic = object().get<platform::Graphic>();
    // The empty sequence still gives the caller something to play.
    if (!graphic) return sequence;
    for (float alpha : alphas)
        sequence.append(platform::Tween::fade(*graphic, alpha, Duration * 0.5f));
    return sequence;
}
