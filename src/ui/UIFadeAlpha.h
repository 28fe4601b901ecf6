#pragma once
#include <initializer_list>

#include "ui/UIAnimationBehaviour.h"

// Fades the element's own graphic to ToAlpha and back to FromAlpha; without a graphic it does nothing.
class UIFadeAlpha : public UIAnimationBehaviour {
public:
    float Duration = 0.5f;
    float ToAlpha = 0;
    float FromAlpha = 1;

protected:
    platform::Sequence PursueGoSequence() override;
    platform::Sequence PursueBackSequence() override;
    platform::Sequence PursueGoBackSequence() override;

private:
    platform::Sequence _steps(std::initializer_list<float> alphas);
};
