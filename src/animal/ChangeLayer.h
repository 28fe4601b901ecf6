#pragma once
#include "animal/IAnimalState.h"
#include "platform/math/Vector3.h"

// Out of the view to the right, onto another drawing layer, and back mirrored to the centre.
class ChangeLayer : public IAnimalState {
public:
    enum class LayerState { OUT = 0, CHANGE = 1, INTO = 2 };

    static constexpr float SPEED = 1;
    static constexpr float CENTRE_RADIUS_X = 1;

    void enter(AnimalController& c) override;
    std::unique_ptr<IAnimalState> update(AnimalController& c) override;
    const char* name() const override { return "ChangeLayer"; }

    LayerState layerState() const { return _layerState; }

private:
    void _out(AnimalController& c);
    void _change(AnimalController& c);
    std::unique_ptr<IAnimalState> _into(AnimalController& c);

    LayerState _layerState = LayerState::OUT;
    platform::Vector3 _targetPos;
};
