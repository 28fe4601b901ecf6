/*
 * Picks a reaction point on entry, then gives way to Normal on its first update.
 */
#include "animal/Reaction.h"

#include "animal/AnimalController.h"
#include "animal/Normal.h"

void Reaction::enter(AnimalController& c) {
    _targetPos = c.getReactionPosition();
}

std::unique_ptr<IAnimalState> Reaction::update(AnimalController&) {
    return std::make_unique<Normal>();
}
