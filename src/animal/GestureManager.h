#pragma once
#include "core/GestureType.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"

namespace platform {
class SceneObject;
}

// Turns taps on the tank into "onGesture". A tap on an object waits a moment for a second tap
// on the same object; a tap on open water is told at once; taps on controls are ignored.
class GestureManager : public platform::Component {
public:
    using TYPE = GestureType;

    float DOUBLE_CHECK_TIME = 0.05f;
    int tap_count = 0;
    float tap_sec = 0;
    platform::Ref<platform::SceneObject> tapObject;

    void update() override;

private:
    // False when the tap ends this frame's work.
    bool _onPointerDown();
    void _firePendingWhenDue();
    void _forget();
    void _post(platform::SceneObject* gameObject, const platform::Vector3& position, TYPE type);
};
