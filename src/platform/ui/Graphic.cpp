/*
 * Works out the colour a graphic is drawn in: its own colour times its tint, with the group's
 * opacity applied to alpha alone.
 */
#include "platform/ui/Graphic.h"

namespace platform {

Color Graphic::drawColor(float groupAlpha) const {
    Color c = color * tint_;
    c.a *= groupAlpha;
    return c;
}

}  // namespace platform
