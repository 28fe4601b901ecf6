#pragma once
#include <array>
#include <optional>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Color.h"

class GrowModel;
class PointModel;

namespace Pelk {
class TickerManager;
}
namespace platform {
class Image;
class SceneObject;
}  // namespace platform

// The water: the background tints from clear to green as cleanness falls, and the cleaning
// sequence fades to black with the tap running, makes the water clean and pays for dirty water.
class WaterManager : public platform::Component {
public:
    static constexpr const char* CLEAN_CANVAS = "CleanCanvas";
    static constexpr const char* PANEL = "Panel";
    static constexpr float FADE_SECONDS = 1;
    static constexpr float RUNNING_WATER_SECONDS = 2;
    static constexpr float AFTER_CLEAN_SECONDS = 1;
    static constexpr float CLEAN_ENOUGH = 99;
    static constexpr int CLEAN_POINT = 2;
    static constexpr int FULLSCREEN_CHANCE = 100;

    platform::Ref<platform::SceneObject> bg;
    platform::Ref<GrowModel> growModel;
    platform::Ref<PointModel> pointModel;
    platform::Ref<Pelk::TickerManager> tickerManager;
    platform::Ref<platform::SceneObject> cleanCanvas;
    platform::Ref<platform::Image> panelColor;

    void awake() override;
    void start() override;

    // Starts the cleaning sequence; a press while one runs does nothing (false).
    bool execClean();
    bool isCleaning() const { return _cleaning; }
    void onGrow(const platform::Notification&) { _updateWaterColor(); }

    // The background's tint now, [r, g, b, a]; none without a background.
    std::optional<std::array<float, 4>> tint() const;
    // The background's tint for a cleanness: white when clean, greener as it falls.
    static platform::Color waterColor(float cleaness);

private:
    platform::Routine _cleanSequence();
    platform::Routine _showOverlay();
    void _execClean();
    void _updateWaterColor();
    void _addDumpField();

    bool _cleaning = false;
    platform::Color _panelStart;
};
