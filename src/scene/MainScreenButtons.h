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

    // Slim, so that the sand and what lies on it show above the row.
    static constexpr float MARGIN = 8;
    static constexpr float ROW_HEIGHT = 92;
    static constexpr float CELL_WIDTH = 88;
    static constexpr float CELL_HEIGHT = 86;
    static constexpr float DISC = 54;
    // How far up the screen the row reaches, in canvas units.
    static constexpr float TOP = MARGIN + ROW_HEIGHT;
};

}  // namespace marlo
