#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {
class SceneObject;
class Text;
}  // namespace platform

// A small number bubble on a button: its child "Badge" with the label "Text" inside.
class Badge : public platform::Component {
public:
    static constexpr const char* BADGE = "Badge";
    static constexpr const char* TEXT = "Text";

    platform::Ref<platform::SceneObject> badge;
    platform::Ref<platform::Text> text;

    void awake() override;
    // 0 hides the bubble; any other number shows it.
    void setBadge(int n);
};
