/*
 * Tints through a list of colours, each step taking half of Duration: one way lasts 0.25 seconds
 * by default, there and back 0.5.
 */
#include "ui/UISetColor.h"

#include "platform/tween/Sequence.h"
#include "platform/ui/Graphic.h"

platform::Sequence UISetColor::PursueGoSequence() {
    return _steps({ToColor});
}

platform::Sequence UISetColor::PursueBackSequence() {
    return _steps({FromColor});
}

platform::Sequence UISetColor::PursueGoBackSequence() {
    return _steps({ToColor, FromColor});
}

platform::Sequence UISetColor::_steps(std::initializer_list<platform::Color> colors) {
    platform::Sequence sequence = platform::Tween::sequence();
    auto* graphic = object().get<platform::Graphic>();
    // Without a graphic the caller still gets a sequence, with no steps in it.
    if (!graphic) return sequence;
    for (const platform::Color& color : colors)
        sequence.append(platform::Tween::color(*graphic, color, Duration * 0.5f));
    return sequence;
}
