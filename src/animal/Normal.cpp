/*
 * Swims to a random point and on arrival returns a new Normal, whose enter picks the next point.
 */
#include "animal/Normal.h"

#include "animal/AnimalController.h"

void Normal::enter(AnimalController& c) {
    _targetPos = c.getRandomPosition();
}

std::unique_ptr<IAnimalState> Normal::update(AnimalController& c) {
    if (auto forced = c.forceStateCheck({"Reaction", "Eat"})) return forced;
    if (c.hasArrived(_targetPos)) return std::make_unique<Normal>();
    c.move(_targetPos, SPEED, false);
    return nullptr;
}
