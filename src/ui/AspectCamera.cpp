/*
 * Supplies AspectFitter with a background camera that is shared through the Context's statics. The
 * first instance to start creates it, and later ones find it and leave it alone.
 */
#include "ui/AspectCamera.h"

#include "platform/core/Context.h"
#include "platform/render/Camera.h"

AspectCamera::Statics& AspectCamera::statics() {
    return platform::Context::current().statics<Statics>();
}

platform::Camera* AspectCamera::backgroundCamera() {
    return statics()._backgroundCamera.get();
}

void AspectCamera::_makeBackgroundCamera() {
    if (statics()._backgroundCamera) return;
    platform::SceneObject& obj = context().scene().create(BACKGROUND_CAMERA);
    // Draws no layer: it only clears, before every other camera.
    auto& camera = obj.add<platform::Camera>([this](platform::Camera& c) {
        c.depth = BACKGROUND_DEPTH;
        c.cullingMask = 0;
        // Taken from the instance that creates the camera; other instances' colours have no effect
        // while it exists.
        c.backgroundColor = backgroundColor;
    });
    statics()._backgroundCamera = platform::Ref<platform::Camera>(&camera);
}
