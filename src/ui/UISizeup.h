#pragma once

#include "ui/UIAnimationBehaviour.h"

// Swells past Size and settles at it, then shrinks back to rest: a button that answers a press.
class UISizeup : public UIAnimationBehaviour {
public:
    float Duration = 0.5f;
    float Size = 0.1f;

protected:
    platform::Sequence PursueGoSequence() override;
    platform::Sequence PursueBackSequence() override;
    platform::Sequence PursueGoBackSequence() override;

private:
    platform::Sequence _swell();
    platform::Tween _rest();
};
