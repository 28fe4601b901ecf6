/*
 * Turns each Track call into an encoded form, posts it and decides from the answer whether the hit
 * is worth another try. _send joins the default fields with the call's own, MakeRequest stamps the
 * time, and _post records the hit in _inFlight until _onAnswer takes it out. Hits from earlier
 * launches wait in _backlog and pass through the same _post, a limited number at a time. The run
 * should close with endOfRun, since takeAll has already removed the file those hits came from.
 */
#include "services/analytics/GoogleAnalyticsForApps.h"

#include <algorithm>
#include <set>
#include <stdexcept>

#include "core/Define.h"
#include "core/GameUtil.h"
#include "platform/backend/Backend.h"
#include "platform/core/Context.h"
#include "platform/random/SystemRandom.h"
#include "platform/time/DeviceClock.h"
#include "save/SaveWrapper.h"

namespace Brell {

namespace {
std::string sizeText(platform::Vector2 size) {
    return std::to_string(static_cast<int>(size.x)) + "x" + std::to_string(static_cast<int>(size.y));
}
}  // namespace

GoogleAnalyticsForApps::GoogleAnalyticsForApps(std::string _profileId, std::string _appname,
                                               std::string _version, platform::Component& _host)
    : m_version(std::move(_version)),
      m_appname(std::move(_appname)),
      m_profileId(std::move(_profileId)),
      m_customerId(_loadCustomerId()),
      m_host(&_host) {
    platform::Context& ctx = platform::Context::current();
    m_screenResolution = sizeText(ctx.backend().screenSize());
    m_viewportSize = sizeText(ctx.backend().displaySize());
    m_userLanguage = _languageName(ctx.device().systemLanguage);
    _outbox = std::make_unique<AnalyticsOutbox>(ctx.device().dataFolder / AnalyticsOutbox::FILE_NAME);
    for (AnalyticsOutbox::Hit& hit : _outbox->takeAll(_nowMs()))
        _backlog.push_back(std::move(hit));
    // Comes last because a post needs the host, and its answer needs the outbox.
    _resendKept();
}

// Milliseconds since 1970, the unit the outbox stores and the queue time is counted in.
int64_t GoogleAnalyticsForApps::_nowMs() {
    int64_t ticks = platform::Context::current().clock().utcTicks() - platform::DeviceClock::UNIX_EPOCH_TICKS;
    return ticks / (platform::DeviceClock::TICKS_PER_SECOND / 1000);
}

std::string GoogleAnalyticsForApps::m_googleURL() {
    return Define::ANALYTICS_COLLECTOR_URL();
}

// The first launch saves a random id and later launches read the same one, so the reports see one
// customer across runs.
std::string GoogleAnalyticsForApps::_loadCustomerId() {
    if (!SaveWrapper::hasKey(CUSTOMER_ID_KEY))
        SaveWrapper::setString(CUSTOMER_ID_KEY, GameUtil::getRandString(CUSTOMER_ID_LENGTH));
    std::string id = SaveWrapper::getString(CUSTOMER_ID_KEY);
    if (!id.empty()) return id;
    // A stored empty id: a fresh one for this run only, never saved.
    auto millis = static_cast<long long>(platform::Context::current().time().time() * 1000);
    // The mask keeps 31 bits, so the draw is between 0 and 2147483647.
    uint64_t draw = platform::SystemRandom::bits128()[0] & 0x7FFFFFFF;
    return "rnd." + std::to_string(_hash32(std::to_string(millis) + std::to_string(draw)));
}

// FNV-1a: the same text gives the same 32 bits on every platform.
uint32_t GoogleAnalyticsForApps::_hash32(const std::string& text) {
    uint32_t h = 2166136261u;
    // The bytes are read as unsigned: a negative char would be sign-extended and change the upper
    // bits of the hash. The multiplication wraps at 32 bits, as the hash requires.
    for (unsigned char c : text) {
        h ^= c;
        h *= 16777619u;
    }
    return h;
}

// The system's language among the ten the reports name; both scripts of Chinese are one.
std::string GoogleAnalyticsForApps::_languageName(const std::string& systemLanguage) {
    static const std::set<std::string> NAMES{"Japanese", "English", "Chinese", "Korean",     "French",
                                             "German",   "Spanish", "Italian", "Portuguese", "Russian"};
    // "ChineseSimplified" becomes "Chinese"; a language outside the set, such as "Dutch", becomes
    // "Unknown".
    std::string name = systemLanguage.starts_with("Chinese") ? "Chinese" : systemLanguage;
    return NAMES.contains(name) ? name : "Unknown";
}

void GoogleAnalyticsForApps::TrackEvent(const std::string& _category, const std::string& _label,
                                        const std::string& _action, int _value) {
    _send(
        {{"t", "event"}, {"ec", _category}, {"el", _label}, {"ea", _action}, {"ev", std::to_string(_value)}});
}

// The protocol wants a hit type on every hit: session control rides on a non-interaction
// event, so it neither counts as play nor shows up as a screen.
void GoogleAnalyticsForApps::TrackSession(bool _start) {
    const char* which = _start ? "start" : "end";
    _send({{"sc", which}, {"t", "event"}, {"ec", "session"}, {"ea", which}, {"ni", "1"}});
}

void GoogleAnalyticsForApps::TrackAppview(const std::string& _contentDescription) {
    _send({{"t", "appview"}, {"cd", _contentDescription}});
}

void GoogleAnalyticsForApps::TrackTiming(const std::string& _category, const std::string& _userTimingVarName,
                                         const std::string& _timingLabel, int _timeInMS) {
    _send({{"t", "timing"},
           {"utc", _category},
           {"utv", _userTimingVarName},
           {"utl", _timingLabel},
           {"utt", std::to_string(_timeInMS)}});
}

void GoogleAnalyticsForApps::SetCustomMetric(int _metricId, int _value) {
    m_customMetrics[_metricId] = _value;
}

void GoogleAnalyticsForApps::SetCustomDimension(int _dimensionId, const std::string& _value) {
    // size() counts bytes, not characters: 50 characters of three bytes make 150 and pass, 51 make
    // 153 and throw.
    if (_value.size() > DIMENSION_LIMIT_BYTES)
        throw std::length_error("dimension value too long, limit is 150 bytes");
    m_customDimensions[_dimensionId] = _value;
}

void GoogleAnalyticsForApps::_send(const Form& fields) {
    Form form;
    AddDefaultFields(form);
    form.insert(form.end(), fields.begin(), fields.end());
    MakeRequest(form);
}

void GoogleAnalyticsForApps::AddDefaultFields(Form& form) {
    form.insert(form.end(), {{"v", "1"},
                             {"tid", m_profileId},
                             {"an", m_appname},
                             {"av", m_version},
                             {"cid", m_customerId},
                             {"sr", m_screenResolution},
                             {"vp", m_viewportSize},
                             {"ul", m_userLanguage}});
    // Metric 3 with value 7 becomes cm3=7. Both maps are cleared once copied, so whichever hit is
    // built next takes the values, a session hit included.
    for (const auto& [id, value] : m_customMetrics)
        form.emplace_back("cm" + std::to_string(id), std::to_string(value));
    m_customMetrics.clear();
    for (const auto& [id, value] : m_customDimensions)
        form.emplace_back("cd" + std::to_string(id), value);
    m_customDimensions.clear();
}

void GoogleAnalyticsForApps::MakeRequest(const Form& form) {
    // The form is encoded here once. A later repeat sends this same text, with the customer id and
    // version of the time it was queued.
    _post({_nowMs(), platform::HttpClient::encodeForm(form)}, false);
}

void GoogleAnalyticsForApps::_post(const AnalyticsOutbox::Hit& hit, bool resent) {
    platform::Component* host = m_host.get();
    if (!host) return;
    platform::HttpRequest request;
    request.method = platform::HttpRequest::Method::Post;
    request.url = m_googleURL();
    // The queue time goes into the request alone and never into hit.form, so a hit that fails
    // again is stored without it and the next wait is counted from queuedAtMs anew. A hit queued
    // at 1000000 and resent at 1090000 gets &qt=90000; a clock set back gives 0.
    request.formBody = hit.form;
    // How long the hit waited, so the collector files it when it happened.
    if (resent) request.formBody += "&qt=" + std::to_string(std::max<int64_t>(0, _nowMs() - hit.queuedAtMs));
    request.timeoutMs = REQUEST_TIMEOUT_MS;
    uint64_t key = ++_nextKey;
    // Recorded before the send, so the answer finds its entry however soon it comes.
    _inFlight.emplace(key, Post{hit, resent});
    if (resent) ++_resending;
    host->context().http().send(std::move(request),
                                {*host, [this, key](const platform::HttpResponse& r) { _onAnswer(key, r); }});
}

void GoogleAnalyticsForApps::_onAnswer(uint64_t key, const platform::HttpResponse& response) {
    auto it = _inFlight.find(key);
    // endOfRun clears the map, so an answer that comes after it is ignored.
    if (it == _inFlight.end()) return;
    Post post = std::move(it->second);
    _inFlight.erase(it);
    // The slot is given back before _resendKept runs below, which can then fill it with the next
    // kept hit.
    if (post.resent) --_resending;
    WaitForRequest(response);
    if (!response.ok() && _worthKeeping(response)) {
        // Keeps the original queuedAtMs, so repeated failures do not extend a hit's seven days. It
        // goes to the file and not to _backlog, so this run does not try it again.
        _outbox->keep(post.hit);
        ++_keptThisRun;
    }
    _resendKept();
}

// Only a hit the collector surely did not take: sent again, one it did take would count twice.
bool GoogleAnalyticsForApps::_worthKeeping(const platform::HttpResponse& response) {
    return !response.requestSent || response.status == 429 || response.status >= 500;
}

void GoogleAnalyticsForApps::_resendKept() {
    // With 45 kept hits the constructor posts 20 and leaves 25; each answer to a resent hit then
    // lets one more go.
    while (_resending < RESEND_AT_ONCE && !_backlog.empty()) {
        AnalyticsOutbox::Hit hit = std::move(_backlog.front());
        _backlog.pop_front();
        _post(hit, true);
    }
}

void GoogleAnalyticsForApps::endOfRun() {
    size_t returned = _backlog.size();
    // They return with their first queue time, so their age goes on counting.
    for (const AnalyticsOutbox::Hit& hit : _backlog)
        _outbox->keep(hit);
    _backlog.clear();
    // Hits in flight are counted as lost and not kept: the collector may have taken them already.
    size_t kept = _keptThisRun + returned, lost = _inFlight.size();
    if (kept == 0 && lost == 0) return;
    std::string line = "analytics: ";
    if (kept > 0) line += std::to_string(kept) + " hits kept to be sent on a later launch";
    if (kept > 0 && lost > 0) line += "; ";
    if (lost > 0) line += std::to_string(lost) + " hits not sent, still on their way when the game ended";
    platform::Context::current().log().warn(line);
    _inFlight.clear();
}

// Waits for nothing: the response is already here, and a failed one is logged.
void GoogleAnalyticsForApps::WaitForRequest(const platform::HttpResponse& response) {
    if (!response.ok()) platform::Context::current().log().error("WWW Error: " + response.error);
}

}  // namespace Brell
