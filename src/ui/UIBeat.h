#pragma once

#include "ui/UIAnimationBehaviour.h"

// Pulses: grows by Size quickly, then settles back more slowly.
class UIBeat : public UIAnimationBehaviour {
public:
    float Duration = 0.5f;
    float Size = 0.1f;

protected:
    platform::Sequence PursueGoSequence() override;
    platform::Sequence PursueBackSequence() override;
    platform::Sequence PursueGoBackSequence() override;

private:
    platform::Tween _grow();
    platform::Tween _settle();
};
