/*
 * Connects a click on the object's button to play, which opens or closes the target according to
 * `opens`; without a target nothing happens.
 */
#include "ui/SlideButton.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "ui/SlidePanel.h"

void SlideButton::awake() {
    if (auto* button = object().get<platform::Button>())
        button->onClick.add({*this, [this](platform::SceneObject&) { play(); }});
}

void SlideButton::play() {
    SlidePanel* panel = target.get();
    if (!panel) return;
    if (opens) {
        panel->open();
    } else {
        panel->close();
    }
}
