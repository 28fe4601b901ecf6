#include "ui/UIAnimationBehaviour.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/PointerTrigger.h"

using platform::Vector2;

void UIAnimationBehaviour::start() {
    switch (TriggerType) {
        case TriggerTypes::EveryTime:
            PursueGoBack();
            break;
        case TriggerTypes::MouseEnter:
            _dispatcher().onPointerEnter.add({*this, [this](Vector2) { OnTriggerEventMouseEnter(); }});
            _dispatcher().onPointerExit.add({*this, [this](Vector2) { OnTriggerEventMouseExit(); }});
            break;
        case TriggerTypes::Click:
            _dispatcher().onPointerDown.add({*this, [this](Vector2) { OnTriggerEventClickDown(); }});
            _dispatcher().onPointerUp.add({*this, [this](Vector2) { OnTriggerEventClickUp(); }});
            break;
        case TriggerTypes::None:
            break;
    }
}

// The pointer events of the element: those of the nearest object up the tree that has them,
// else new ones on the element.
platform::PointerTrigger& UIAnimationBehaviour::_dispatcher() {
    for (platform::Transform* t = &transform(); t; t = t->parent()) {
        if (auto* trigger = t->object().get<platform::PointerTrigger>()) return *trigger;
    }
    return object().add<platform::PointerTrigger>();
}

void UIAnimationBehaviour::PursueGo() {
    _play(PursueGoSequence());
}

void UIAnimationBehaviour::PursueBack() {
    _play(PursueBackSequence());
}

void UIAnimationBehaviour::PursueGoBack() {
    _play(PursueGoBackSequence());
}

void UIAnimationBehaviour::_play(platform::Sequence sequence) {
    // Stopped where it is (and let go): the new sequence starts from the values it left.
    _last_sequence->kill();
    if (IsLoopPlay()) sequence.setLoops(-1, platform::LoopType::Restart);
    sequence.setTarget(object());
    *_last_sequence = sequence;
}
