/*
 * Turns key presses into button presses: update() finds the button for a key that went down,
 * presses it at once, and keeps its pointer trigger held until that key goes up.
 */
#include "platform/ui/ButtonShortcuts.h"

#include "platform/core/Context.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/PointerTrigger.h"

namespace platform {

Button* ButtonShortcuts::_target(const Shortcut& shortcut) const {
    for (const std::string& name : shortcut.names) {
        SceneObject* obj = context().scene().find(name);
        Button* button = obj ? obj->get<Button>() : nullptr;
        if (button && context().events().reaches(*button)) return button;
    }
    return nullptr;
}

void ButtonShortcuts::_release() {
    if (PointerTrigger* trigger = _held->get()) trigger->onPointerUp.invoke({});
    *_held = Ref<PointerTrigger>();
    _heldKey->clear();
}

void ButtonShortcuts::update() {
    Input& input = context().input();
    // Comes before the focus check, so a key let go after an input field took the focus still
    // sends its pointer up.
    if (!_heldKey->empty() && !input.keyHeld(*_heldKey)) _release();
    if (context().events().focusedInputField()) return;
    for (const Shortcut& shortcut : shortcuts) {
        if (!input.keyDown(shortcut.key)) continue;
        Button* button = _target(shortcut);
        if (!button) continue;
        // One trigger is held at a time: a second key going down first ends the first key's hold.
        _release();
        if (auto* trigger = button->object().get<PointerTrigger>()) {
            *_held = Ref<PointerTrigger>(trigger);
            *_heldKey = shortcut.key;
            trigger->onPointerDown.invoke({});
        }
        button->press();
    }
}

}  // namespace platform
