/*
 * Reports play events and screen titles to a remote collector through m_ga, and keeps a local list
 * of events as well. init() must run before anything can be sent: it loads the id and name and
 * lets Connect() build the sender from them. Events go into _reported whether or not a sender
 * exists, while screen titles are sent or logged as an error, not kept.
 */
#include "services/analytics/GoogleAnalyticsService.h"

#include <nlohmann/json.hpp>

#include "core/Define.h"
#include "platform/core/DumpFields.h"

namespace Brell {

void GoogleAnalyticsService::awake() {
    SingletonMonoBehaviour<GoogleAnalyticsService>::awake();
    // Reading this field empties the list, because takeReported() swaps _reported for an empty
    // one: a second read straight after gives an empty array.
    context().dumpFields().add(
        "analytics", {*this, [this](nlohmann::json& v) {
                          v = nlohmann::json::array();
                          for (const Reported& r : takeReported())
                              v.push_back({{"event", r.event}, {"value", r.value}, {"label", r.label}});
                      }});
}

void GoogleAnalyticsService::init() {
    profileId = Define::ANALYTICS_TRACKING_ID();
    appname = Define::ANALYTICS_APP_NAME();
    Connect();
}

void GoogleAnalyticsService::Connect() {
    if (m_ga || profileId.empty() || GoogleAnalyticsForApps::m_googleURL().empty()) return;
    m_ga = std::make_unique<GoogleAnalyticsForApps>(profileId, appname, appversion, *this);
}

void GoogleAnalyticsService::SendEvent(const std::string& eventName, int value, const std::string& label) {
    // Recorded before the sender check, so an event also shows up in the dump when nothing can be
    // sent.
    _reported.push_back({eventName, value, label});
    if (!m_ga) return;
    m_ga->TrackSession(true);
    m_ga->TrackEvent(eventName, label, "action", value);
    m_ga->TrackSession(false);
}

void GoogleAnalyticsService::SendScreenTitle(const std::string& screenTitle) {
    if (!m_ga) {
        context().log().error("SendScreenTitle without a sender");
        return;
    }
    m_ga->TrackSession(true);
    m_ga->TrackAppview(screenTitle);
    m_ga->TrackSession(false);
}

}  // namespace Brell
