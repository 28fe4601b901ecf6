/*
 * Fits the main camera's viewport to a fixed aspect at start, then compares the camera's actual
 * aspect each frame and refits only when it has drifted.
 */
#include "ui/AspectFitter.h"

#include <cmath>

#include "platform/backend/Backend.h"
#include "platform/core/Context.h"
#include "platform/render/Camera.h"

namespace {
constexpr float ASPECT_TOLERANCE = 1e-4f;
}

void AspectFitter::start() {
    // Computed once, so aspect must be set before start() and its y must not be 0; 9:16 gives
    // 0.5625.
    aspectRate = aspect.x / aspect.y;
    _camera = platform::Ref<platform::Camera>(platform::Camera::main(context()));
    _makeBackgroundCamera();
    _fit();
}

void AspectFitter::update() {
    if (_camera && std::fabs(_camera->aspect() - aspectRate) > ASPECT_TOLERANCE) _fit();
}

void AspectFitter::_fit() {
    if (!_camera) return;
    _camera->rect = platform::Camera::fitViewport(aspect, context().backend().screenSize());
}
