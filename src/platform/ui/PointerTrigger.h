#pragma once
#include "platform/core/Component.h"
#include "platform/math/Vector2.h"
#include "platform/ui/UiEvent.h"

namespace platform {

// Pointer events of a UI object and what lies under it, with the pointer's screen position.
// Up goes to the trigger that got the down, wherever the pointer was released.
class PointerTrigger : public Component {
public:
    UiEvent<Vector2> onPointerEnter;
    UiEvent<Vector2> onPointerExit;
    UiEvent<Vector2> onPointerDown;
    UiEvent<Vector2> onPointerUp;
};

}  // namespace platform
