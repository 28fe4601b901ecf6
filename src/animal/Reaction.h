#pragma once
#include "animal/IAnimalState.h"
#include "platform/math/Vector3.h"

// The animal was tapped: it drops what it was doing and wanders off somewhere new.
class Reaction : public IAnimalState {
public:
    void enter(AnimalController& c) override;
    std::unique_ptr<IAnimalState> update(AnimalController& c) override;
    const char* name() const override { return "Reaction"; }

    const platform::Vector3& targetPos() const { return _targetPos; }

private:
    platform::Vector3 _targetPos;
};
