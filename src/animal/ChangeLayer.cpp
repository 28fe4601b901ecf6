/*
 * Takes the animal out to a point given by the controller, switches its drawing layer there, then
 * brings it back towards the origin and hands over to Normal. Each step only moves _layerState on,
 * so the next step starts on the following update. A forced Reaction or Eat cuts the sequence
 * short at whichever step it has reached.
 */
#include "animal/ChangeLayer.h"

#include <cmath>

#include "animal/AnimalController.h"
#include "animal/Normal.h"

void ChangeLayer::enter(AnimalController& c) {
    _targetPos = c.getCameraOutPosition();
    _layerState = LayerState::OUT;
}

std::unique_ptr<IAnimalState> ChangeLayer::update(AnimalController& c) {
    if (auto forced = c.forceStateCheck({"Reaction", "Eat"})) return forced;
    switch (_layerState) {
        case LayerState::OUT:
            _out(c);
            break;
        case LayerState::CHANGE:
            _change(c);
            break;
        case LayerState::INTO:
            return _into(c);
    }
    return nullptr;
}

void ChangeLayer::_out(AnimalController& c) {
    c.move(_targetPos, SPEED, false);
    // The x test also ends this leg when a step carries the animal past the target without landing
    // near it.
    if (c.transform().position().x >= _targetPos.x || c.hasArrived(_targetPos))
        _layerState = LayerState::CHANGE;
}

void ChangeLayer::_change(AnimalController& c) {
    c.changeOrderInLayer();
    _targetPos = platform::Vector3::zero();
    c.flip(_targetPos);
    _layerState = LayerState::INTO;
}

std::unique_ptr<IAnimalState> ChangeLayer::_into(AnimalController& c) {
    c.move(_targetPos, SPEED, false);
    if (std::fabs(c.transform().position().x) < CENTRE_RADIUS_X || c.hasArrived(_targetPos)) {
        return std::make_unique<Normal>();
    }
    return nullptr;
}
