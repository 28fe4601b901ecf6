#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {

class Button;

// The root of something that covers what lies below it (a dialog, a full-screen card, a mode's
// panel). The topmost one on screen answers Enter with its default button and the back key with
// its cancel button; while one is on screen the back key reaches nothing below it.
class KeyLayer : public Component {
public:
    Ref<Button> defaultButton;  // none: Enter presses nothing here
    Ref<Button> cancelButton;   // none: the back key only stops here
};

}  // namespace platform
