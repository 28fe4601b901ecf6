/*
 * Swims towards a fixed point until it arrives or its time runs out, then returns to Normal,
 * unless a Reaction or Eat is forced first.
 */
#include "animal/Follow.h"

#include "animal/AnimalController.h"
#include "animal/Normal.h"
#include "platform/core/Context.h"

void Follow::enter(AnimalController& c) {
    c.playTapSound();
}

std::unique_ptr<IAnimalState> Follow::update(AnimalController& c) {
    if (auto forced = c.forceStateCheck({"Reaction", "Eat"})) return forced;
    _time += c.context().time().deltaTime();
    if (_time >= GIVE_UP_TIME || c.hasArrived(_targetPos)) return std::make_unique<Normal>();
    c.move(_targetPos, SPEED, false);
    return nullptr;
}
