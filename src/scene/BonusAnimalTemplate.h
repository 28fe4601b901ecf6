#pragma once
#include "platform/math/Vector2.h"

namespace platform {
class Context;
class SceneObject;
class TemplateRegistry;
}  // namespace platform

namespace marlo {

// The visitor: a creature that enters just past the right edge of the tank, in front of the
// decorations and the animal, with a box to tap and a little tag above it. The manager gives
// it its sprite and wobble before each crossing.
class BonusAnimalTemplate {
public:
    static constexpr float ENTER_X = 4;
    static constexpr int SORTING_ORDER = 110;  // the animal swims at 100 at most
    static constexpr platform::Vector2 TAP_BOX{1.0f, 0.75f};
    static constexpr const char* FIRST_SPRITE = "Sprite/fish1";
    // A gentle wobble for the fish; the crab shakes harder.
    static constexpr float WOBBLE_HEAT = 1;
    static constexpr float WOBBLE_SPEED = 0.6f;
    static constexpr float LABEL_Y = 0.65f;
    static constexpr float LABEL_SIZE = 0.34f;
    static constexpr const char* LABEL_TEXT = "\u266A";

    static void registerIn(platform::TemplateRegistry& registry);
    static platform::SceneObject& build(platform::Context& ctx, platform::SceneObject* parent);
};

}  // namespace marlo
