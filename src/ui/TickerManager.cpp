/*
 * Feeds queued messages to the screen one strip at a time and closes the gaps left by strips that
 * went. update() starts a routine once the interval has passed: a slide followed by a new strip,
 * or a slide alone. showing_count is the number of rows in use and also the row of the next strip.
 * Leaving strips raise delete_count, and the slide pass takes that number off showing_count.
 */
#include "ui/TickerManager.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/core/Context.h"
#include "platform/core/DumpFields.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/Ticker.h"

namespace Pelk {

void TickerManager::add(const std::string& message) {
    // The limit is on rows in use: while one is free, any number of messages may wait.
    if (showing_count >= MAX_QUEUE) {
        context().log().error("Ticker MAX_REQUEST!");
        return;
    }
    queue.push_back(message);
}

float TickerManager::convertYPosition(int32_t count) {
    // Rows are 100 units apart going down: row 0 is at 355 and row 4 at -45. Counts outside 0 to 4
    // get the nearest of these.
    return static_cast<float>(355 - 100 * std::clamp(count, 0, MAX_QUEUE - 1));
}

void TickerManager::attachShowingCount(int32_t attach) {
    showing_count = std::clamp(showing_count + attach, 0, MAX_QUEUE);
}

namespace {

nlohmann::json stripFields(const std::vector<TickerManager::Strip>& strips) {
    nlohmann::json out = nlohmann::json::array();
    for (const auto& s : strips)
        out.push_back({{"text", s.text}, {"row", s.row}, {"state", s.state}});
    return out;
}

}  // namespace

void TickerManager::awake() {
    platform::DumpFields& dump = context().dumpFields();
    dump.add("tickers", {*this, [this](nlohmann::json& v) { v = stripFields(strips()); }});
    dump.add("ticker_queue", {*this, [this](nlohmann::json& v) { v = queueLength(); }});
}

void TickerManager::start() {
    if (!canvas) context().log().error(std::string("TickerManager: no ") + CANVAS_PATH);
}

void TickerManager::update() {
    update_interval_count += context().time().deltaTime();
    if (update_interval_count <= UPDATE_INTERVAL_SEC) return;
    // With all rows in use the queue waits and the branch below does the work: five rows with one
    // strip leaving become four, and a message can start on a later update.
    if (!queue.empty() && showing_count < MAX_QUEUE) {
        startRoutine(_execTicker());
        update_interval_count = 0;
    } else if (delete_count > 0) {
        // The interval is not reset, so this keeps being checked every frame.
        startRoutine(_slideTickers());
    }
}

// The slide comes first because a new strip takes showing_count as its row. With three rows in use
// and one strip gone, the count drops to 2 and the newcomer joins at row 2, below the two that
// moved up.
platform::Routine TickerManager::_execTicker() {
    co_await _slideTickers();
    co_await _checkQue();
}

platform::Routine TickerManager::_slideTickers() {
    if (delete_count <= 0) co_await platform::nextFrame();
    for (Ticker* ticker : _tickers())
        ticker->slide();
    // After the loop, since each strip reads delete_count in slide(); clearing it earlier would
    // leave them all in place.
    attachShowingCount(-delete_count);
    delete_count = 0;
    co_await platform::nextFrame();
}

platform::Routine TickerManager::_checkQue() {
    // Checked again because frames pass between update() and this point, and front() on an empty
    // deque is undefined.
    if (queue.empty()) co_return;
    std::string message = queue.front();
    queue.pop_front();
    // An empty message is used up without a strip. The message is also gone from the queue if the
    // template below cannot be instantiated, but no row is counted for it.
    if (message.empty()) co_return;
    // The strip takes the current count as its row while it is being made.
    platform::SceneObject* strip = context().instantiate(tickerTemplate);
    if (!strip) co_return;
    if (auto* ticker = strip->get<Ticker>()) ticker->join(*this);
    // Follows join(), which reads the count without this strip: the first strip gets row 0 and
    // then the count becomes 1.
    attachShowingCount(+1);
    if (platform::SceneObject* parent = canvas.get()) strip->transform().setParent(&parent->transform());
    if (auto* text = strip->getInChild<platform::Text>(Ticker::LABEL_PATH)) text->text = message;
    co_await platform::nextFrame();
}

std::vector<Ticker*> TickerManager::_tickers() const {
    std::vector<Ticker*> out;
    for (platform::SceneObject* obj : context().scene().objects()) {
        // Leaving strips still pass this filter, so they are listed by strips(), while slide()
        // ignores them by their state.
        if (obj->tag() != "Ticker" || !obj->activeInHierarchy()) continue;
        if (auto* ticker = obj->get<Ticker>()) out.push_back(ticker);
    }
    return out;
}

std::vector<TickerManager::Strip> TickerManager::strips() const {
    std::vector<Ticker*> tickers = _tickers();
    auto y = [](const Ticker* t) { return t->rectTransform ? t->rectTransform->anchoredPosition.y : 0.0f; };
    std::stable_sort(tickers.begin(), tickers.end(), [&](const Ticker* a, const Ticker* b) {
        if (a->show_id != b->show_id) return a->show_id < b->show_id;
        // Two strips can share a row number while one leaves row 0 and the next moves up into it.
        // The higher one on screen then comes first.
        return y(a) > y(b);
    });
    std::vector<Strip> out;
    for (const Ticker* t : tickers)
        out.push_back({t->text(), t->show_id, Ticker::stateName(t->state)});
    return out;
}

}  // namespace Pelk
