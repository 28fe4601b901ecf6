#pragma once

namespace platform {
class SceneObject;
}

namespace marlo {

// The top of the main screen: the name and points plates that stay in every mode ("CommonView")
// and the status card below them ("StatusView"): age, size and the two meters, each with an
// icon so that they read without colour. Both stay a slim strip over the water's surface, so
// that the tank below them shows whole; it keeps clear of the ticker's first row.
class MainScreenStatus {
public:
    static void buildCommonView(platform::SceneObject& canvas);
    static void buildStatusView(platform::SceneObject& canvas);

    static constexpr float MARGIN = 8;
    static constexpr float PLATE_HEIGHT = 46;
    static constexpr float CARD_TOP = 60;
    static constexpr float CARD_HEIGHT = 54;
    // How far down the screen the strip reaches, in canvas units.
    static constexpr float BOTTOM = CARD_TOP + CARD_HEIGHT;
};

}  // namespace marlo
