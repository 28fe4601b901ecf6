#pragma once
#include "platform/core/Fresh.h"
#include "platform/core/Ref.h"
#include "platform/math/Color.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UiEvent.h"

namespace platform {

class SceneObject;
class Text;

// A press fires when the pointer is released over the button that it went down on. The
// button only tints its target graphic (darker while held, faded while not interactable);
// sounds and actions belong to the onClick listeners, which get the button's scene object.
class Button : public Component {
public:
    UiEvent<SceneObject&> onClick;
    Ref<Graphic> targetGraphic;  // none: the graphic on the button's own object
    Color pressedTint{0.8f, 0.8f, 0.8f, 1};
    Color disabledTint{0.8f, 0.8f, 0.8f, 0.55f};

    bool interactable() const { return interactable_; }
    void setInteractable(bool on);

    // Clicks the button as a release over it would; false (and nothing happens) when the button
    // is inactive or not interactable.
    bool press();

    // The first text label on or below the button: its caption.
    Text* label() const;

    // The pointer is held down on the button (the event system keeps this current).
    void setPressedLook(bool pressed);

    void update() override { refreshTint(); }
    void onDisable() override;

private:
    Graphic* graphic() const;
    void refreshTint();

    bool interactable_ = true;
    // A copy made while the pointer holds this button is not held.
    Fresh<bool> pressedLook_;
};

}  // namespace platform
