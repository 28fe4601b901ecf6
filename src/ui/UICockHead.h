#pragma once

#include "ui/UIAnimationBehaviour.h"

// Tilts the element's head to one side, to the other and back, like a curious look.
class UICockHead : public UIAnimationBehaviour {
protected:
    platform::Sequence PursueGoSequence() override;
    platform::Sequence PursueBackSequence() override;
    platform::Sequence PursueGoBackSequence() override;

private:
    platform::Sequence _tilt();
    platform::Tween _turn(float degrees, float duration);
};
