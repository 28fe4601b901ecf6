#pragma once
#include <map>
#include <string>

#include "platform/core/Ref.h"
#include "platform/net/HttpClient.h"

namespace platform {
class Component;
}

namespace Brell {

// Builds Measurement Protocol (version 1) hits and posts each as an HTML form to the collector.
// Posts run in parallel and are never retried; a failure is a log line and nothing more.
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
    // The time limit of one post: a slow collector costs a late log line, nothing else.
    long REQUEST_TIMEOUT_MS = 10'000;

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

private:
    void _send(const Form& fields);
    static std::string _loadCustomerId();
    static std::string _languageName(const std::string& systemLanguage);
    static uint32_t _hash32(const std::string& text);
};

}  // namespace Brell
