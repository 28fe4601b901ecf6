#pragma once
#include <initializer_list>

#include "platform/math/Vector3.h"
#include "ui/UIAnimationBehaviour.h"

// Swings the element about one of its axes by Angle one way or the other, and back to rest.
class UISwing : public UIAnimationBehaviour {
public:
    float Duration = 2;
    float Angle = 30;  // degrees

protected:
    platform::Sequence PursueGoSequence() override;
    platform::Sequence PursueBackSequence() override;
    platform::Sequence PursueGoBackSequence() override;

    // The turn of the given angle about the swing's axis.
    virtual platform::Vector3 _turn(float angle) const = 0;

private:
    // Out to each angle and back to rest, a quarter of Duration a step.
    platform::Sequence _swing(std::initializer_list<float> angles);
};
