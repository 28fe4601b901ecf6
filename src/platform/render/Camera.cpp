/*
 * Picks the cameras that supply the picture and the bar colour, and converts between world units,
 * screen pixels and viewport fractions. The conversions rest on pixelRect(), which asks the
 * backend for the screen size on each call, so a resize needs no notification. World and viewport
 * y point up while screen y points down, hence the sign flips.
 */
#include "platform/render/Camera.h"

#include "platform/backend/Backend.h"
#include "platform/core/Context.h"

namespace platform {

Camera* Camera::main(Context& ctx) {
    return ctx.scene().findOf<Camera>(
        [](const Camera& camera) { return camera.enabled() && camera.object().tag() == MAIN_TAG; });
}

Rect Camera::fitViewport(Vector2 aspectSize, Vector2 screen) {
    if (aspectSize.x <= 0 || aspectSize.y <= 0 || screen.x <= 0 || screen.y <= 0) return {0, 0, 1, 1};
    // Both are height over width. A 1:1 aspect on 2000x1000 gives 1 against 0.5, so the viewport
    // is {0.25, 0, 0.5, 1}, with bars left and right.
    float target = aspectSize.y / aspectSize.x;
    float ratio = screen.y / screen.x;
    if (target > ratio) return {(1 - ratio / target) * 0.5f, 0, ratio / target, 1};
    return {0, (1 - target / ratio) * 0.5f, 1, target / ratio};
}

Color Camera::barColor(Context& ctx) {
    Camera* main = Camera::main(ctx);
    Camera* lowest = nullptr;
    for (Camera* c : ctx.scene().findAllOf<Camera>()) {
        // Without a main camera the depth test is skipped and every enabled clear-only camera
        // competes.
        if (!c->enabled() || c->cullingMask != 0 || (main && c->depth >= main->depth)) continue;
        if (!lowest || c->depth < lowest->depth) lowest = c;
    }
    return lowest ? lowest->backgroundColor : Color{0, 0, 0, 1};
}

float Camera::aspect() const {
    Rect r = pixelRect();
    return r.height > 0 ? r.width / r.height : 0;
}

Rect Camera::pixelRect() const {
    Vector2 screen = context().backend().screenSize();
    // The top edge is measured from above: y 0 and height 0.5 on a 1000 px screen start at pixel
    // 500.
    return {rect.x * screen.x, (1 - rect.y - rect.height) * screen.y, rect.width * screen.x,
            rect.height * screen.y};
}

float Camera::pixelsPerUnit() const {
    // The view is twice orthographicSize high: size 5 over 1000 px gives 100.
    return orthographicSize > 0 ? pixelRect().height / (2 * orthographicSize) : 0;
}

Vector3 Camera::screenToWorldPoint(Vector2 screen) const {
    Vector3 eye = transform().position();
    float ppu = pixelsPerUnit();
    // No usable scale to divide by, so the answer is the camera's own x and y.
    if (ppu <= 0) return {eye.x, eye.y, 0};
    Vector2 centre = pixelRect().center();
    return {eye.x + (screen.x - centre.x) / ppu, eye.y - (screen.y - centre.y) / ppu, 0};
}

Vector2 Camera::worldToScreenPoint(const Vector3& world) const {
    Vector3 eye = transform().position();
    float ppu = pixelsPerUnit();
    Vector2 centre = pixelRect().center();
    return {centre.x + (world.x - eye.x) * ppu, centre.y - (world.y - eye.y) * ppu};
}

Vector3 Camera::worldToViewportPoint(const Vector3& world) const {
    Vector3 eye = transform().position();
    float halfHeight = orthographicSize;
    float halfWidth = orthographicSize * aspect();
    if (halfHeight <= 0 || halfWidth <= 0) return {0.5f, 0.5f, world.z - eye.z};
    return {(world.x - eye.x) / (2 * halfWidth) + 0.5f, (world.y - eye.y) / (2 * halfHeight) + 0.5f,
            world.z - eye.z};
}

}  // namespace platform
