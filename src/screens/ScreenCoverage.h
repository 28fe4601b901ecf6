#pragma once
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/Component.h"
#include "platform/math/Rect.h"

namespace platform {
class Camera;
}

// What of the tank the player can see: for the animal, the food, the decorations, chests and
// visitors, the rectangle each takes on screen and how much of it lies inside the view and clear
// of the main screen's panels and bars. It only reports, in the state dump's "screen" field.
class ScreenCoverage : public platform::Component {
public:
    // The panels that hide the tank where they stand, by their path from a root object.
    static const std::vector<std::string>& coveringPanels();
    // The part of `rect` (screen pixels) inside `view` and outside every one of `covers`, from
    // 0 to 1. Sampled on a grid: the panels' rounded corners are counted as square.
    static float visibleShare(const platform::Rect& rect, const platform::Rect& view,
                              const std::vector<platform::Rect>& covers);

    void awake() override;

private:
    struct Panel {
        std::string name;
        platform::Rect rect;
    };
    std::vector<Panel> _panels() const;
    void _write(nlohmann::json& out) const;
    static platform::Rect _onScreen(const platform::Rect& world, const platform::Camera& camera);
};
