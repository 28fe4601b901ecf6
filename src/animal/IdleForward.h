#pragma once
#include "animal/IAnimalState.h"

// After a meal: straight on, fast for a second and then slower, without turning.
class IdleForward : public IAnimalState {
public:
    static constexpr float FIRST_SPEED = 0.8f;
    static constexpr float SECOND_SPEED = 0.4f;
    static constexpr float SLOW_DOWN_TIME = 1;
    static constexpr float FINISH_TIME = 3;

    void enter(AnimalController& c) override;
    std::unique_ptr<IAnimalState> update(AnimalController& c) override;
    const char* name() const override { return "IdleForward"; }

private:
    float _time = 0;
    float _finish_time = 0;
};
