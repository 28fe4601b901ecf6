#pragma once
#include "platform/core/Component.h"
#include "platform/math/Color.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace platform {

// Orthographic camera looking straight at the tank (its rotation is not used). Screen points
// are pixels with the origin at the top left; viewport points are fractions of the camera's
// rect with the origin at the bottom left.
class Camera : public Component {
public:
    static constexpr const char* MAIN_TAG = "MainCamera";

    // The first active camera tagged "MainCamera"; none when the scene has none.
    static Camera* main(Context& ctx);
    // The viewport (fractions of the screen) that shows an aspect of width:height as large as
    // the screen allows, with bars left and right or at the top and bottom.
    static Rect fitViewport(Vector2 aspect, Vector2 screenSize);
    // The colour of the screen outside the main camera's viewport: the lowest clear-only camera
    // beneath it, else black.
    static Color barColor(Context& ctx);

    float orthographicSize = 5;  // half the view height in world units
    Rect rect{0, 0, 1, 1};       // viewport as fractions of the screen (bottom-left origin)
    Color backgroundColor{0, 0, 0, 1};
    // Cameras clear and draw from the lowest depth up; a camera whose culling mask is 0 draws
    // nothing and only clears: below the main camera it gives the bars their colour.
    float depth = 0;
    int cullingMask = ~0;

    // Width / height of the viewport in pixels.
    float aspect() const;
    // The viewport in screen pixels (top-left origin, as drawn).
    Rect pixelRect() const;

    // The world point on the z = 0 plane under a screen point.
    Vector3 screenToWorldPoint(Vector2 screen) const;
    Vector2 worldToScreenPoint(const Vector3& world) const;
    // z is the world point's z minus the camera's.
    Vector3 worldToViewportPoint(const Vector3& world) const;
    // Pixels per world unit at the current screen size.
    float pixelsPerUnit() const;
};

}  // namespace platform
