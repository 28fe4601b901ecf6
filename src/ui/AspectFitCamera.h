#pragma once
#include <string>

#include "platform/core/Ref.h"
#include "ui/AspectFitter.h"

namespace Brell {

// The game's fitter at 9:16. Its bars come from a camera of its own, made from a template.
class AspectFitCamera : public AspectFitter {
public:
    AspectFitCamera() : AspectFitter({9, 16}) {}

    // Resource path of the background camera's template; empty: black bars.
    std::string backgroundCameraTemplate;

protected:
    void _makeBackgroundCamera() override;

private:
    platform::Ref<platform::SceneObject> _backgroundCamera;
};

}  // namespace Brell
