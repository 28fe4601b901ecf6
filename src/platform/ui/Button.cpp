/*
 * Turns accepted presses into onClick calls and keeps the target graphic's tint in step with the
 * interactable and held state.
 */
#include "platform/ui/Button.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/Text.h"

namespace platform {

void Button::setInteractable(bool on) {
    interactable_ = on;
    refreshTint();
}

bool Button::press() {
    if (!interactable_ || !isActiveAndEnabled()) return false;
    onClick.invoke(object());
    return true;
}

Text* Button::label() const {
    return object().getInChildren<Text>(true);
}

void Button::setPressedLook(bool pressed) {
    *pressedLook_ = pressed;
    refreshTint();
}

void Button::onDisable() {
    // Drops the held state at once, without waiting for the event system's next pass.
    setPressedLook(false);
}

Graphic* Button::graphic() const {
    if (Graphic* g = targetGraphic.get()) return g;
    return object().get<Graphic>();
}

void Button::refreshTint() {
    Graphic* g = graphic();
    if (!g) return;
    // Not interactable wins over held, so a button switched off under a finger shows the disabled
    // tint.
    if (!interactable_) {
        g->setTint(disabledTint);
    } else {
        g->setTint(*pressedLook_ ? pressedTint : Color::white());
    }
}

}  // namespace platform
