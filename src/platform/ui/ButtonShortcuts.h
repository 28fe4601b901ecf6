#pragma once
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Fresh.h"
#include "platform/core/Ref.h"

namespace platform {

class Button;
class PointerTrigger;

// Keys that press on-screen buttons, so the keyboard goes through exactly what a tap does: a key
// presses the first of its buttons that a tap at its place would press (one press a key a
// frame), so nothing covered by a dialog, a card or a mode's panel answers, and the button's
// pointer trigger sees the key go down and up as a finger would. Keys do nothing while an input
// field is being typed into.
class ButtonShortcuts : public Component {
public:
    struct Shortcut {
        std::string key;                 // SDL key name, as Input knows it ("f")
        std::vector<std::string> names;  // buttons' object names, in order of preference
    };
    std::vector<Shortcut> shortcuts;

    void update() override;

private:
    Button* _target(const Shortcut& shortcut) const;
    void _release();

    // The trigger of the button a key holds down, and that key.
    Fresh<Ref<PointerTrigger>> _held;
    Fresh<std::string> _heldKey;
};

}  // namespace platform
