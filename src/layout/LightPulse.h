#pragma once
#include "platform/core/Component.h"

// A light item breathing: its picture grows fainter and brighter again, slowly and forever.
class LightPulse : public platform::Component {
public:
    float dimmest = 0.65f;  // the faintest alpha
    float seconds = 3;      // from full to faintest

    void start() override;
};
