#pragma once
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>

#include "platform/core/Ref.h"
#include "platform/net/HttpClient.h"
#include "services/analytics/AnalyticsOutbox.h"

namespace platform {
class Component;
}

namespace Brell {

// Builds Measurement Protocol (version 1) hits and posts each as an HTML form to the collector.
// Posts run in parallel. A failure is a log line; a hit the collector surely did not take (it could
// not be reached, or answered 429 or 5xx) is also kept in the outbox and sent again on a later
// launch, with its queue time.
class GoogleAnalyticsForApps {
public:
    using Form = platform::HttpClient::Form;

    static constexpr const char* CUSTOMER_ID_KEY = "m_customer_id";
    static constexpr size_t DIMENSION_LIMIT_BYTES = 150;
    static constexpr int CUSTOMER_ID_LENGTH = 12;

    // host: the component the requests belong to; their results are dropped once it is gone.
    GoogleAnalyticsForApps(std::string _profileId, std::string _appname, std::string _version,
                           platform::Component& _host);

    std::string m_version;
    std::string m_appname;
    std::string m_profileId;
    std::string m_customerId;
    std::string m_screenResolution;
    std::string m_viewportSize;
    std::string m_userLanguage;
    std::map<int, int> m_customMetrics;
    std::map<int, std::string> m_customDimensions;
    platform::Ref<platform::Component> m_host;
    // The time limit of one post: long enough that a slow collector still answers.
    long REQUEST_TIMEOUT_MS = 60'000;
    // Kept hits sent again at a time, so a long outbox never floods the collector.
    static constexpr size_t RESEND_AT_ONCE = 20;

    // The collection endpoint (a setting of the deployed app).
    static std::string m_googleURL();

    void SetCustomerId(const std::string& _customerId) { m_customerId = _customerId; }
    void SetVersion(const std::string& _version) { m_version = _version; }

    void TrackEvent(const std::string& _category, const std::string& _label, const std::string& _action,
                    int _value);
    void TrackSession(bool _start);
    void TrackAppview(const std::string& _contentDescription);
    void TrackTiming(const std::string& _category, const std::string& _userTimingVarName,
                     const std::string& _timingLabel, int _timeInMS);

    // Both travel with the next hit only; a later value for the same id replaces the earlier.
    void SetCustomMetric(int _metricId, int _value);
    // Throws std::length_error for a value over 150 bytes of UTF-8, and stores nothing.
    void SetCustomDimension(int _dimensionId, const std::string& _value);

    void AddDefaultFields(Form& form);
    void MakeRequest(const Form& form);
    static void WaitForRequest(const platform::HttpResponse& response);

    // Hits posted whose answer has not come, and kept ones not sent again yet.
    size_t unsent() const { return _inFlight.size() + _backlog.size(); }
    // The run ends: kept hits not yet sent again go back to the outbox, and one log line says
    // what was not sent.
    void endOfRun();

private:
    struct Post {
        AnalyticsOutbox::Hit hit;
        bool resent = false;
    };

    void _send(const Form& fields);
    void _post(const AnalyticsOutbox::Hit& hit, bool resent);
    void _onAnswer(uint64_t key, const platform::HttpResponse& response);
    void _resendKept();
    static bool _worthKeeping(const platform::HttpResponse& response);
    static int64_t _nowMs();
    static std::string _loadCustomerId();
    static std::string _languageName(const std::string& systemLanguage);
    static uint32_t _hash32(const std::string& text);

    std::unique_ptr<AnalyticsOutbox> _outbox;
    std::map<uint64_t, Post> _inFlight;
    std::deque<AnalyticsOutbox::Hit> _backlog;
    uint64_t _nextKey = 0;
    size_t _resending = 0;
    size_t _keptThisRun = 0;
};

}  // namespace Brell
