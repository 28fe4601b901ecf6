#pragma once

namespace platform {
class SceneObject;
}

namespace marlo {

// The top of the main screen: the name and points plates that stay in every mode ("CommonView")
// and the status card below them ("StatusView"): age, size and the two meters, each with an
// icon so that they read without colour. It keeps clear of the ticker's first row.
class MainScreenStatus {
public:
    static void buildCommonView(platform::SceneObject& canvas);
    static void buildStatusView(platform::SceneObject& canvas);

    static constexpr float MARGIN = 14;
    static constexpr float PLATE_HEIGHT = 56;
    static constexpr float CARD_TOP = 78;
    static constexpr float CARD_HEIGHT = 90;
};

}  // namespace marlo
