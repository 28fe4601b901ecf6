#pragma once

#include "platform/core/Component.h"

// Until the main screen's video button has its action: the A key plays a reward video in free
// play and logs whether it was watched to the end.
class VideoKey : public platform::Component {
public:
    void update() override;
};
