#pragma once
#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace Pelk {

class Ticker;

// Short one-line messages that slide in from the right, five rows at most; the rest wait in
// arrival order.
class TickerManager : public platform::Component {
public:
    static constexpr int32_t MAX_QUEUE = 5;
    static constexpr const char* TICKER_TEMPLATE = "Prefabs/UIs/Ticker";
    static constexpr const char* CANVAS_PATH = "Canvases/DialogCanvas";

    std::string tickerTemplate = TICKER_TEMPLATE;  // resource path of the strip template
    float UPDATE_INTERVAL_SEC = 0.1f;              // least time between two strip starts

    int32_t showing_count = 0;  // rows in use, 0 to MAX_QUEUE
    int32_t delete_count = 0;   // strips that started leaving since the last slide pass
    float update_interval_count = 0;
    // The parent of every strip, the scene's CANVAS_PATH.
    platform::Ref<platform::SceneObject> canvas;

    // Queues a message, or drops it when every row is in use.
    void add(const std::string& message);
    // The anchored y of a row (0 at the top).
    static float convertYPosition(int32_t count);
    void attachShowingCount(int32_t attach);

    // A strip as the player sees it.
    struct Strip {
        std::string text;
        int32_t row = 0;
        std::string state;
    };
    // The strips on screen, top row first.
    std::vector<Strip> strips() const;
    size_t queueLength() const { return queue.size(); }

    void awake() override;
    void start() override;
    void update() override;

private:
    platform::Routine _execTicker();
    platform::Routine _slideTickers();
    platform::Routine _checkQue();
    std::vector<Ticker*> _tickers() const;

    std::deque<std::string> queue;
};

}  // namespace Pelk
