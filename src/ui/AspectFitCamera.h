#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector2.h"

namespace platform {
class Camera;
}

namespace Brell {

// Keeps the main camera's picture at a fixed aspect ratio, with bars on the sides or at the top
// and bottom; re-fits whenever the window's shape changes.
class AspectFitCamera : public platform::Component {
public:
    platform::Vector2 aspect{9, 16};
    float aspectRate = 0;

    void start() override;
    void update() override;

private:
    void _fit();
    platform::Ref<platform::Camera> _camera;
};

}  // namespace Brell
