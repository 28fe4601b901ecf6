#pragma once

#include "platform/core/Component.h"

// Until the main screen has its clean button: the C key starts a cleaning in free play.
class CleanKey : public platform::Component {
public:
    void update() override;
};
