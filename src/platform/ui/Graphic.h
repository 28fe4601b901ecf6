#pragma once
#include "platform/backend/DrawList.h"
#include "platform/core/Component.h"
#include "platform/math/Color.h"

namespace platform {

struct UiNode;

// Something a canvas draws. The pointer hits it where raycastTarget is on.
class Graphic : public Component {
public:
    Color color = Color::white();
    bool raycastTarget = true;

    float alpha() const { return color.a; }
    void setAlpha(float a) { color.a = a; }

    // A button's state colour, multiplied in when drawn.
    Color tint() const { return tint_; }
    void setTint(const Color& tint) { tint_ = tint; }
    // The colour as drawn under canvas groups of the given opacity.
    Color drawColor(float groupAlpha) const;

    virtual void appendTo(DrawList& list, const UiNode& node) = 0;

private:
    Color tint_ = Color::white();
};

}  // namespace platform
