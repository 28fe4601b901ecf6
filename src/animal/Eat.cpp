/*
 * Chases one piece of food after another and leaves for IdleForward when none is left. FOLLOW
 * moves until the piece is reached and feeds it to the animal; if the controller offers another
 * piece the chase restarts at once, otherwise EAT_FINISH looks once more on the next update before
 * leaving.
 */
#include "animal/Eat.h"

#include "animal/AnimalController.h"
#include "animal/IdleForward.h"
#include "platform/core/SceneObject.h"

void Eat::enter(AnimalController& c) {
    foodObj = c.getFoodObj();
    _eatState = EatState::FOLLOW;
}

std::unique_ptr<IAnimalState> Eat::update(AnimalController& c) {
    if (auto forced = c.forceStateCheck({"Reaction"})) return forced;
    switch (_eatState) {
        case EatState::FOLLOW:
            return _follow(c);
        case EatState::EAT_FINISH:
            return _finish(c);
        case EatState::EATING:
            break;
    }
    return nullptr;
}

std::unique_ptr<IAnimalState> Eat::_follow(AnimalController& c) {
    // Gone: eaten by touching the animal, or lost on the floor.
    if (!foodObj) return std::make_unique<IdleForward>();
    // Worked out again on each update, so the chase keeps up with food that moves.
    platform::Vector3 target = c.convertPosFromMouse(foodObj->transform().position());
    if (!c.hasArrived(target)) {
        c.move(target, SPEED, true);
        return nullptr;
    }
    c.eatFood(*foodObj);
    if (c.getFoodObj()) {
        // Called directly to take the new piece and restart FOLLOW without a state switch.
        enter(c);
    } else {
        _eatState = EatState::EAT_FINISH;
    }
    return nullptr;
}

std::unique_ptr<IAnimalState> Eat::_finish(AnimalController& c) {
    platform::SceneObject* next = c.getFoodObj();
    if (!next) return std::make_unique<IdleForward>();
    foodObj = next;
    _eatState = EatState::FOLLOW;
    return nullptr;
}
