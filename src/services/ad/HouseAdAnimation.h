#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {
class Image;
class RectTransform;
}  // namespace platform

namespace BrellAD {

// The little tank on a house card: the animal loops through the water, turned the way it swims
// and flapping through its swim frames, while bubbles rise past it.
class HouseAdAnimation : public platform::Component {
public:
    static constexpr const char* FISH = "Fish";
    static constexpr const char* BUBBLE = "Bubble";
    static constexpr int SWIM_FRAMES = 4;
    static constexpr float FRAME_RATE = 8;
    static constexpr float LOOP_SECONDS = 6;

    // Half the width and height of the loop, in canvas units.
    float rangeX = 160, rangeY = 60;
    // Bubbles rise from just above the sand to just below the surface, then start again.
    float bubbleBottom = -110, bubbleTop = 140;
    float bubbleSpeed = 60;

    void awake() override;
    void update() override;

private:
    void _swim(float t);
    void _rise(float dt);

    float _time = 0;
    platform::Ref<platform::Image> _fish;
    std::vector<platform::Ref<platform::RectTransform>> _bubbles;
};

}  // namespace BrellAD
