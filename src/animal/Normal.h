#pragma once
#include "animal/IAnimalState.h"
#include "platform/math/Vector3.h"

// Wandering: a slow swim to a random point, then to the next one.
class Normal : public IAnimalState {
public:
    static constexpr float SPEED = 0.2f;

    void enter(AnimalController& c) override;
    std::unique_ptr<IAnimalState> update(AnimalController& c) override;
    const char* name() const override { return "Normal"; }

private:
    platform::Vector3 _targetPos;
};
