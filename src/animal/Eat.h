/*
 * Declares the eating state, which keeps its progress in the current piece of food and the phase
 * of the chase.
 */
#pragma once
#include "animal/IAnimalState.h"
#include "platform/core/Ref.h"

namespace platform {
class SceneObject;
}

// Chasing food with the mouth, piece after piece, until none is left.
class Eat : public IAnimalState {
public:
    enum class EatState { FOLLOW = 0, EATING = 1, EAT_FINISH = 2 };

    static constexpr float SPEED = 0.7f;

    // Set by enter and again whenever a further piece is taken; found empty during FOLLOW, it ends
    // the state.
    platform::Ref<platform::SceneObject> foodObj;

    void enter(AnimalController& c) override;
    std::unique_ptr<IAnimalState> update(AnimalController& c) override;
    const char* name() const override { return "Eat"; }

    EatState eatState() const { return _eatState; }

private:
    std::unique_ptr<IAnimalState> _follow(AnimalController& c);
    std::unique_ptr<IAnimalState> _finish(AnimalController& c);

    EatState _eatState = EatState::FOLLOW;
};
