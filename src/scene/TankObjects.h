#pragma once

namespace platform {
class Context;
class SceneObject;
}  // namespace platform

namespace marlo {

// The world objects of the tank: the camera, the water and sand, the animal.
class TankObjects {
public:
    static platform::SceneObject& camera(platform::Context& ctx);
    static platform::SceneObject& background(platform::Context& ctx);
    static platform::SceneObject& animal(platform::Context& ctx);

    // The swim frames and the mouth, as drawn in the animal's pictures.
    static constexpr int SWIM_FRAMES = 4;
    static constexpr float MOUTH_Y = 0.55f;  // local units above the centre: the front of the head
};

}  // namespace marlo
