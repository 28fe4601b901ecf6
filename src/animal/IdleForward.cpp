/*
 * Swims straight ahead, first at one speed and then at another, and goes on to ChangeLayer when
 * its time is up, unless a Reaction or Eat is forced earlier.
 */
#include "animal/IdleForward.h"

#include "animal/AnimalController.h"
#include "animal/ChangeLayer.h"
#include "platform/core/Context.h"

void IdleForward::enter(AnimalController&) {
    _finish_time = FINISH_TIME;
}

std::unique_ptr<IAnimalState> IdleForward::update(AnimalController& c) {
    if (auto forced = c.forceStateCheck({"Reaction", "Eat"})) return forced;
    _time += c.context().time().deltaTime();
    c.moveForward(_time < SLOW_DOWN_TIME ? FIRST_SPEED : SECOND_SPEED);
    if (_time >= _finish_time) return std::make_unique<ChangeLayer>();
    return nullptr;
}
