/*
 * Checks for food first on each frame, then either swims on or returns a fresh Normal, whose enter
 * draws the next point.
 */
#include "animal/Normal.h"

#include "animal/AnimalController.h"
#include "animal/Follow.h"
#include "platform/core/Context.h"

void Normal::enter(AnimalController& c) {
    _targetPos = c.getRandomPosition();
}

std::unique_ptr<IAnimalState> Normal::update(AnimalController& c) {
    if (auto forced = c.forceStateCheck({"Reaction", "Eat"})) return forced;
    _time += c.context().time().deltaTime();
    // The false has to match the one given to move below, since it sets the circle's radius.
    bool hopeless = _time >= Follow::GIVE_UP_TIME || c.isInsideTurningCircle(_targetPos, false);
    if (hopeless || c.hasArrived(_targetPos)) return std::make_unique<Normal>();
    c.move(_targetPos, SPEED, false);
    return nullptr;
}
