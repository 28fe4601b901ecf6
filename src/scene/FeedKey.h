#pragma once

#include "platform/core/Component.h"

// Until the main screen has its food button: the F key drops a piece of food in free play.
class FeedKey : public platform::Component {
public:
    void update() override;
};
