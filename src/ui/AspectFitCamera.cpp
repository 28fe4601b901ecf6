#include "ui/AspectFitCamera.h"

#include <cmath>

#include "platform/backend/Backend.h"
#include "platform/core/Context.h"
#include "platform/render/Camera.h"

namespace Brell {

namespace {
constexpr float ASPECT_TOLERANCE = 1e-4f;
}

void AspectFitCamera::start() {
    aspectRate = aspect.x / aspect.y;
    _camera = platform::Ref<platform::Camera>(platform::Camera::main(context()));
    _fit();
}

void AspectFitCamera::update() {
    if (_camera && std::fabs(_camera->aspect() - aspectRate) > ASPECT_TOLERANCE) _fit();
}

void AspectFitCamera::_fit() {
    if (!_camera) return;
    _camera->rect = platform::Camera::fitViewport(aspect, context().backend().screenSize());
}

}  // namespace Brell
