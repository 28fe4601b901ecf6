/*
 * Works out the canvas's scale from the current view, computed afresh on each call.
 */
#include "platform/ui/Canvas.h"

#include <cmath>

#include "platform/backend/Backend.h"
#include "platform/core/Context.h"
#include "platform/math/Mathf.h"
#include "platform/render/Camera.h"

namespace platform {

Rect Canvas::viewRect() const {
    Context& ctx = context();
    if (Camera* camera = Camera::main(ctx)) return camera->pixelRect();
    Vector2 screen = ctx.backend().screenSize();
    return {0, 0, screen.x, screen.y};
}

float Canvas::scaleFactor() const {
    Rect view = viewRect();
    // Guards the divisions and logarithms below against empty sizes.
    if (view.width <= 0 || view.height <= 0 || referenceResolution.x <= 0 || referenceResolution.y <= 0)
        return 1;
    float byWidth = std::log2(view.width / referenceResolution.x);
    float byHeight = std::log2(view.height / referenceResolution.y);
    float match = Mathf::clamp01(matchWidthOrHeight);
    // With the default reference and match 0.5, a 1280 x 568 view gives logarithms 1 and -1, which
    // blend to 0: a factor of 1.
    return std::exp2(byWidth + (byHeight - byWidth) * match);
}

}  // namespace platform
