#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector2.h"

namespace platform {
class Camera;
}

// Keeps the main camera's picture at a fixed aspect ratio, with bars on the sides or at the top
// and bottom, re-fitting whenever the window's shape changes. What paints the bars (a camera
// behind the main one) is up to each fitter.
class AspectFitter : public platform::Component {
public:
    platform::Vector2 aspect;
    float aspectRate = 0;

    void start() override;
    void update() override;

protected:
    explicit AspectFitter(platform::Vector2 defaultAspect) : aspect(defaultAspect) {}
    AspectFitter(const AspectFitter&) = default;

    // Made at the scene start when there is none yet.
    virtual void _makeBackgroundCamera() = 0;
    platform::Camera* _mainCamera() const { return _camera.get(); }

private:
    void _fit();
    platform::Ref<platform::Camera> _camera;
};
