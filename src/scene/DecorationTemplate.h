#pragma once

namespace platform {
class Context;
class SceneObject;
class TemplateRegistry;
}  // namespace platform

namespace marlo {

// The decoration the layout builds for every placed decoration item: a picture on the
// animal's sorting layer, a box to touch it by and its LayoutObject; and the frame drawn
// around the one selected in the layout mode.
class DecorationTemplate {
public:
    static constexpr const char* FRAME_SPRITE = "Sprite/UI/focus_frame";
    // The frame's picture spans this many world units at scale 1: Focus scales it to half the
    // box, and the box is half the picture, so the frame hugs the whole picture.
    static constexpr float FRAME_UNITS = 4;

    static void registerIn(platform::TemplateRegistry& registry);
    static platform::SceneObject& buildDecoration(platform::Context& ctx, platform::SceneObject* parent);
    static platform::SceneObject& buildFrame(platform::Context& ctx, platform::SceneObject* parent);
};

}  // namespace marlo
