#pragma once
#include <memory>

class AnimalController;

// One behaviour of the animal. A state is made fresh for every switch, so its timers start at 0.
class IAnimalState {
public:
    virtual ~IAnimalState() = default;

    // Once, when the state becomes current.
    virtual void enter(AnimalController& c) = 0;
    // Every frame while current: the next state, or none to stay.
    virtual std::unique_ptr<IAnimalState> update(AnimalController& c) = 0;
    // The state's class name, for the driver ("Normal", "Eat", ...).
    virtual const char* name() const = 0;
};
