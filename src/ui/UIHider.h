#pragma once
#include "platform/core/Component.h"

namespace Pelk {

// Takes its element off the screen on the platforms it is set for.
class UIHider : public platform::Component {
public:
    bool hideIOS = false;
    bool hideAndroid = false;

    void awake() override;
};

}  // namespace Pelk
