#pragma once
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Fresh.h"
#include "platform/tween/Sequence.h"

namespace platform {
class PointerTrigger;
}

// A preset animation of an interface element: looping from the scene start, on pointer enter
// and exit, on press and release, or from code. Each preset builds its go, back and go-then-back
// sequences; a new one stops the one before where it is, so it carries on from there.
class UIAnimationBehaviour : public platform::Component {
public:
    enum class TriggerTypes : int32_t { None = 0, EveryTime = 1, MouseEnter = 2, Click = 3 };

    TriggerTypes TriggerType = TriggerTypes::None;

    void PursueGo();
    void PursueBack();
    void PursueGoBack();
    bool IsLoopPlay() const { return TriggerType == TriggerTypes::EveryTime; }

    void start() override;

    virtual void OnTriggerEventMouseEnter() { PursueGo(); }
    virtual void OnTriggerEventMouseExit() { PursueBack(); }
    virtual void OnTriggerEventClickDown() { PursueGo(); }
    virtual void OnTriggerEventClickUp() { PursueBack(); }

protected:
    virtual platform::Sequence PursueGoSequence() = 0;
    virtual platform::Sequence PursueBackSequence() = 0;
    virtual platform::Sequence PursueGoBackSequence() = 0;

    // The sequence played last; a copy of the element starts without one.
    platform::Fresh<platform::Tween> _last_sequence;

private:
    void _play(platform::Sequence sequence);
    platform::PointerTrigger& _dispatcher();
};
