/*
 * Supplies AspectFitter with a background object instantiated from a template, held per instance
 * and made at most once while it lives.
 */
#include "ui/AspectFitCamera.h"

#include "platform/core/Context.h"

namespace Brell {

void AspectFitCamera::_makeBackgroundCamera() {
    if (_backgroundCamera || backgroundCameraTemplate.empty()) return;
    _backgroundCamera = platform::Ref<platform::SceneObject>(context().instantiate(backgroundCameraTemplate));
}

}  // namespace Brell
