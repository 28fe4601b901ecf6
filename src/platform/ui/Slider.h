#pragma once
#include "platform/core/Ref.h"
#include "platform/math/Vector2.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiEvent.h"

namespace platform {

struct UiNode;

// A value from 0 to 1 shown by a fill that grows from the left edge of the slider.
class Slider : public Component {
public:
    UiEvent<float> onValueChanged;
    Ref<RectTransform> fillRect;  // none: the descendant "Fill Area/Fill" or "Fill"
    bool interactable = true;     // the pointer sets the value (meters turn this off)

    float value() const { return value_; }
    // Clamps to 0..1, moves the fill and tells the listeners when the value changed.
    void setValue(float v);
    // The value under a screen point on the slider whose geometry is given.
    void setFromScreen(const UiNode& node, Vector2 screen);

    void update() override { placeFill(); }

private:
    RectTransform* fill() const;
    void placeFill();

    float value_ = 0;
};

}  // namespace platform
