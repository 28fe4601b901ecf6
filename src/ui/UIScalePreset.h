#pragma once

#include "ui/UIAnimationBehaviour.h"

// A motion preset that scales its object out by Size and back to rest: Go plays the way out, Back
// the way back, GoBack both in turn. The presets differ only in the two ways.
class UIScalePreset : public UIAnimationBehaviour {
public:
    float Duration = 0.5f;
    float Size = 0.1f;

protected:
    platform::Sequence PursueGoSequence() final;
    platform::Sequence PursueBackSequence() final;
    platform::Sequence PursueGoBackSequence() final;

    virtual platform::Sequence out() = 0;
    virtual platform::Tween back() = 0;
};
