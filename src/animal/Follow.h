/*
 * Declares the state that swims to one given point within a time limit.
 */
#pragma once
#include "animal/IAnimalState.h"
#include "platform/math/Vector3.h"

// Swimming to where the player tapped; gives up after a while.
class Follow : public IAnimalState {
public:
    static constexpr float SPEED = 0.6f;
    static constexpr float GIVE_UP_TIME = 20;

    void enter(AnimalController& c) override;
    std::unique_ptr<IAnimalState> update(AnimalController& c) override;
    const char* name() const override { return "Follow"; }

    // Has to be called before the first update, because enter does not choose a target.
    void setTargetPos(const platform::Vector3& pos) { _targetPos = pos; }
    const platform::Vector3& targetPos() const { return _targetPos; }

private:
    platform::Vector3 _targetPos;
    // Summed from deltaTime in update; enter does not reset it.
    float _time = 0;
};
