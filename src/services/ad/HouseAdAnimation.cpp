/*
 * Moves the fish and the bubbles of a house ad by game time. awake gathers the children by name
 * and puts the fish at its starting pose; update then advances a running clock for the fish and
 * hands the bubbles the bare frame time. The fish's pose is computed afresh from the clock, while
 * a bubble's height builds on the one it had.
 */
#include "services/ad/HouseAdAnimation.h"

#include <cmath>
#include <numbers>
#include <string>

#include "platform/core/Context.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace BrellAD {

void HouseAdAnimation::awake() {
    for (platform::Transform* child : object().transform().children()) {
        platform::SceneObject& obj = child->object();
        if (obj.name() == FISH) _fish = platform::Ref<platform::Image>(obj.get<platform::Image>());
        if (obj.name() == BUBBLE) _bubbles.emplace_back(obj.get<platform::RectTransform>());
    }
    _swim(0);
}

void HouseAdAnimation::update() {
    float dt = context().time().deltaTime();
    _time += dt;
    _swim(_time);
    _rise(dt);
}

// A figure of eight: x once round, y twice, so the animal crosses the middle on each pass.
void HouseAdAnimation::_swim(float t) {
    platform::Image* fish = _fish.get();
    if (!fish) return;
    float w = 2 * std::numbers::pi_v<float> / LOOP_SECONDS;
    float x = rangeX * std::sin(w * t), y = rangeY * std::sin(2 * w * t);
    // The derivatives of x and y give the direction of travel. With the default ranges at t = 0
    // they are about 168 and 126, an angle of 37 degrees, so the heading becomes -53.
    float dx = rangeX * w * std::cos(w * t), dy = 2 * rangeY * w * std::cos(2 * w * t);
    if (auto* rt = fish->object().get<platform::RectTransform>()) rt->anchoredPosition = {x, y};
    // The pictures face up: turn the head along the path.
    float heading = std::atan2(dy, dx) * 180 / std::numbers::pi_v<float> - 90;
    fish->object().transform().setLocalRotation(heading);
    // At t = 1.3 the product is 10.4, cut to 10, which leaves frame 2 of 0 to 3.
    int frame = static_cast<int>(t * FRAME_RATE) % SWIM_FRAMES;
    fish->sprite = "Sprite/Animal/swim_" + std::to_string(frame);
}

void HouseAdAnimation::_rise(float dt) {
    for (auto& ref : _bubbles) {
        platform::RectTransform* rt = ref.get();
        if (!rt) continue;
        rt->anchoredPosition.y += bubbleSpeed * dt;
        // Taking off the whole span keeps the overshoot, and with it the spacing between bubbles:
        // with the defaults 143 becomes -107, not -110.
        if (rt->anchoredPosition.y > bubbleTop) rt->anchoredPosition.y -= bubbleTop - bubbleBottom;
    }
}

}  // namespace BrellAD
