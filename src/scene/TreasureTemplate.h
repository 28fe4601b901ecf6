#pragma once

namespace platform {
class Context;
class SceneObject;
class TemplateRegistry;
}  // namespace platform

namespace marlo {

// The treasure chest: closed until its "Open" trigger, then the lid swings back over four
// frames and the treasure glitters. It rests on the sand, in front of the decorations.
class TreasureTemplate {
public:
    static constexpr const char* CLOSED_SPRITE = "Sprite/Treasure/chest_closed";
    // Followed by 1 to OPEN_FRAMES.
    static constexpr const char* OPEN_SPRITE = "Sprite/Treasure/chest_open_";
    static constexpr int OPEN_FRAMES = 4;
    static constexpr float OPEN_FRAME_RATE = 10;
    static constexpr int SORTING_ORDER = 105;
    // The chest's centre when its bottom sits on the sand just above the main screen's button row.
    static constexpr float SAND_Y = -3.3f;
    static constexpr float TAP_BOX_RATE = 0.9f;

    static void registerIn(platform::TemplateRegistry& registry);
    static platform::SceneObject& build(platform::Context& ctx, platform::SceneObject* parent);
};

}  // namespace marlo
