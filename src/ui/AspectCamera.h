#pragma once
#include "platform/core/Ref.h"
#include "platform/math/Color.h"
#include "ui/AspectFitter.h"

namespace platform {
class Camera;
}

// A fitter at 3:4 by default. Every instance shares one background camera, made in code, that
// clears the whole screen to backgroundColor behind all other cameras.
class AspectCamera : public AspectFitter {
public:
    static constexpr const char* BACKGROUND_CAMERA = "Background Color Camera";
    static constexpr float BACKGROUND_DEPTH = -99;

    AspectCamera() : AspectFitter({3, 4}) {}

    platform::Color backgroundColor{0, 0, 0, 1};

    // The shared background camera, none before the first instance starts.
    static platform::Camera* backgroundCamera();

protected:
    void _makeBackgroundCamera() override;

private:
    struct Statics {
        platform::Ref<platform::Camera> _backgroundCamera;
    };
    static Statics& statics();
};
