#pragma once

#include "platform/core/Component.h"

// Until the main screen has its video buttons: the V key plays a reward video in free play and
// logs whether it was watched to the end.
class VideoKey : public platform::Component {
public:
    void update() override;
};
