#pragma once
#include "platform/core/Component.h"

// A light item breathing: its picture grows fainter and brighter again, slowly and forever.
class LightPulse : public platform::Component {
public:
    float dimmest = 0.65f;  // the faintest alpha
    float seconds = 3;      // from full to faintest

    // The alpha moves in steps of 1/ALPHA_STEPS: a light's picture is at most 30 % opaque, so a
    // step changes no pixel by a level (0.3 x 192 / 64 between the sea and the warmest glow),
    // and a window that draws only what changed redraws the lights a few times a second
    // instead of at every byte of alpha. Lights placed together step together.
    static constexpr float ALPHA_STEPS = 64;

    void start() override;

private:
    float level_ = 1;  // the breath, between the steps
};
