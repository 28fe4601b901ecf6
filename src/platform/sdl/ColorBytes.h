#pragma once
#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/math/Color.h"

namespace platform {

// Colours as the renderer takes them: each channel from 0..1 to a byte, rounded. Two colours of
// the same bytes draw the same pixels.
class ColorBytes {
public:
    static Uint8 of(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }
    static bool same(const Color& a, const Color& b) {
        return of(a.r) == of(b.r) && of(a.g) == of(b.g) && of(a.b) == of(b.b) && of(a.a) == of(b.a);
    }
};

}  // namespace platform
