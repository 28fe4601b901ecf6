#pragma once

namespace platform {
class SceneObject;
}

namespace marlo {

// The row of round buttons at the bottom of the main screen ("ButtonView"), each with its
// caption; a hidden button closes its gap. The picture button carries a badge.
class MainScreenButtons {
public:
    static void build(platform::SceneObject& canvas);

    static constexpr float MARGIN = 10;
    static constexpr float ROW_HEIGHT = 128;
    static constexpr float CELL_WIDTH = 88;
    static constexpr float CELL_HEIGHT = 116;
    static constexpr float DISC = 74;
};

}  // namespace marlo
