/*
 * Records every reported event for the field dump and, when a sender exists, passes it on as hits.
 * Events that come before init wait in _early; init reads the settings, connects and then sends
 * them in order. Without a sender they are recorded all the same, and _send does nothing.
 */
#include "services/analytics/GoogleAnalyticsService.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "core/Define.h"
#include "platform/core/DumpFields.h"

namespace Brell {

void GoogleAnalyticsService::awake() {
    SingletonMonoBehaviour<GoogleAnalyticsService>::awake();
    context().dumpFields().add(
        "analytics", {*this, [this](nlohmann::json& v) {
                          v = nlohmann::json::array();
                          // Reading the field empties the record, so each event appears in one
                          // dump only.
                          for (const Reported& r : takeReported())
                              v.push_back({{"event", r.event}, {"value", r.value}, {"label", r.label}});
                      }});
}

void GoogleAnalyticsService::onDestroy() {
    if (m_ga) m_ga->endOfRun();
}

void GoogleAnalyticsService::init() {
    profileId = Define::ANALYTICS_TRACKING_ID();
    appname = Define::ANALYTICS_APP_NAME();
    Connect();
    _setUp = true;
    // Runs after Connect, as _send drops events while there is no sender.
    for (const Reported& r : std::exchange(_early, {}))
        _send(r);
}

void GoogleAnalyticsService::Connect() {
    if (m_ga || profileId.empty() || GoogleAnalyticsForApps::m_googleURL().empty()) return;
    m_ga = std::make_unique<GoogleAnalyticsForApps>(profileId, appname, appversion, *this);
}

void GoogleAnalyticsService::SendEvent(const std::string& eventName, int value, const std::string& label) {
    _reported.push_back({eventName, value, label});
    if (!_setUp) {
        // The 65th early event is still recorded but will not be sent.
        if (_early.size() < MAX_EARLY_EVENTS) _early.push_back(_reported.back());
        return;
    }
    _send(_reported.back());
}

void GoogleAnalyticsService::_send(const Reported& r) {
    if (!m_ga) return;
    m_ga->TrackSession(true);
    // The event name travels as the category and the action is a fixed word: ("coins", 5, "shop")
    // gives ec=coins, el=shop, ea=action, ev=5.
    m_ga->TrackEvent(r.event, r.label, "action", r.value);
    m_ga->TrackSession(false);
}

void GoogleAnalyticsService::SendScreenTitle(const std::string& screenTitle) {
    // Unlike events, a title is not held back for init: it is logged as an error and dropped.
    if (!m_ga) {
        context().log().error("SendScreenTitle without a sender");
        return;
    }
    m_ga->TrackSession(true);
    m_ga->TrackAppview(screenTitle);
    m_ga->TrackSession(false);
}

}  // namespace Brell
