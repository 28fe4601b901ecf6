#pragma once
#include <initializer_list>

#include "platform/math/Color.h"

#include "ui/UIAnimationBehaviour.h"

// Tints the element's own graphic to ToColor and back to FromColor; without a graphic it does nothing.
class UISetColor : public UIAnimationBehaviour {
public:
    float Duration = 0.5f;
    platform::Color ToColor{0, 0, 0, 1};
    platform::Color FromColor{1, 1, 1, 1};

protected:
    platform::Sequence PursueGoSequence() override;
    platform::Sequence PursueBackSequence() override;
    platform::Sequence PursueGoBackSequence() override;

private:
    platform::Sequence _steps(std::initializer_list<platform::Color> colors);
};
