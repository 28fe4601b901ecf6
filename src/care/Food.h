#pragma once
#include <array>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Color.h"

class FoodManager;

namespace platform {
class SceneObject;
}

// One sinking piece of food. It is lost on the floor, or eaten when it touches the animal.
class Food : public platform::Component {
public:
    struct Param {
        int id = 0;
        std::string name;
        std::string img;
        float value = 0;  // fullness it gives
        float speed = 0;  // sinking, units per second
    };

    static constexpr const char* ANIMAL_TAG = "Player";
    static constexpr float SPEED = 0.3f;
    static constexpr float VALUE_MIN = 10;
    static constexpr float VALUE_MAX = 15;
    static constexpr float FLOOR_Y = -4;
    static constexpr std::array<platform::Color, 9> COLORS = {
        platform::Color::hex(0xEF9A9A), platform::Color::hex(0xCE93D8), platform::Color::hex(0x9FA8DA),
        platform::Color::hex(0x81D4FA), platform::Color::hex(0x80CBC4), platform::Color::hex(0xC5E1A5),
        platform::Color::hex(0xFFF59D), platform::Color::hex(0xFFCC80), platform::Color::hex(0xBCAAA4),
    };

    platform::Ref<FoodManager> foodManager;
    platform::Ref<platform::SceneObject> mouse;
    Param param;

    void awake() override;
    void update() override;
    void onTriggerEnter2D(platform::BoxCollider2D& other) override;
};
