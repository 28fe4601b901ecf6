#pragma once

namespace platform {
class Context;
class SceneObject;
}  // namespace platform

namespace marlo {

// The world objects of the tank that are not items: the camera and the animal. The water and
// sand are the background item the layout builds.
class TankObjects {
public:
    static platform::SceneObject& camera(platform::Context& ctx);
    // Half the view's height in world units. The animal wanders to y ±5, food drops from 5 and
    // decorations are dragged to x ±3, y ±5: this size keeps all of that between the status
    // cards and the button row on a 9:16 screen, with the sea going on under both. The tank's
    // pictures (Sprite/Tank) reach x ±4 and y ±7.1, a little past this view.
    static constexpr float VIEW_HALF_HEIGHT = 6.9f;
    static platform::SceneObject& animal(platform::Context& ctx);

    // The swim frames and the mouth, as drawn in the animal's pictures.
    static constexpr int SWIM_FRAMES = 4;
    static constexpr float MOUTH_Y = 0.9f;  // local units above the centre: the front of the head
    // The round body without its fins, as a fraction of the picture: taps and food meet it.
    static constexpr float BODY_BOX = 0.5f;
};

}  // namespace marlo
