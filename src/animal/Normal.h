#pragma once
#include "animal/IAnimalState.h"
#include "platform/math/Vector3.h"

// Wandering: a slow swim to a random point, then to the next one. At this speed and turning
// rate the animal turns in a circle wider than its arrival radius, so a point close beside it
// can never be reached: once the point lies inside that circle, or after as long as a swim to a
// tapped point is given, it picks another point instead of circling the first one for ever.
class Normal : public IAnimalState {
public:
    static constexpr float SPEED = 0.2f;

    void enter(AnimalController& c) override;
    std::unique_ptr<IAnimalState> update(AnimalController& c) override;
    const char* name() const override { return "Normal"; }
    const platform::Vector3& targetPos() const { return _targetPos; }

private:
    platform::Vector3 _targetPos;
    float _time = 0;
};
