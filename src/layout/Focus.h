#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector2.h"

namespace platform {
class SceneObject;
}

// The frame around the decoration picked in the layout mode, sized to its box.
class Focus : public platform::Component {
public:
    platform::Ref<platform::SceneObject> dragArea;

    void awake() override;
    void setSize(platform::Vector2 size);
};
