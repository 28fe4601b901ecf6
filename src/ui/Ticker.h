#pragma once
#include <cstdint>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {
class Image;
class RectTransform;
}  // namespace platform

namespace Pelk {

class TickerManager;

// One strip of the ticker: slides in to its row, stays a while, slides out and is gone.
class Ticker : public platform::Component {
public:
    enum class STATE : int32_t { BIGINING = 0, SHOWING = 1, SLIDING = 2, FINISING = 3 };

    static constexpr float SLIDE_SEC = 0.3f;
    static constexpr float FADE_OUT_SEC = 0.5f;
    static constexpr const char* LABEL_PATH = "Panel/Text";

    float UPDATE_INTERVAL_SEC = 3;  // display time, counted from creation
    float FROM_X = 525;             // off screen: where the strip enters from and leaves to
    float TO_X = 120;
    float alpha_max = 0.15f;
    float alpha_duration = 0.5f;
    float appear_duration = 0.5f;

    platform::Ref<TickerManager> tickerManager;
    platform::Ref<platform::RectTransform> rectTransform;
    platform::Ref<platform::Image> bg;
    int32_t show_id = 0;  // the row, 0 at the top
    float update_interval_count = 0;
    STATE state = STATE::BIGINING;

    // Moves up by the number of strips that left; only a strip at rest moves.
    void slide();

    static const char* stateName(STATE state);
    // The message on the strip.
    std::string text() const;

    void awake() override;
    // Made by the manager, which hands itself over at once: the strip takes the row of the strips
    // shown so far, at its start place.
    void join(TickerManager& manager);
    void start() override { _show(); }
    void update() override;

private:
    void _show();
    void _destroy();
    int32_t _deleteCount() const;
};

}  // namespace Pelk
