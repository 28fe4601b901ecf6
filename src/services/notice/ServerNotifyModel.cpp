/*
 * Fetches a small JSON notice and turns it into one posted notification. request builds the
 * address and hands _setData to the downloader as its callback, so a download that yields no JSON
 * ends without a post. _setData then reads the fields leniently through _text and _count, which
 * put "" or 0 in place of a missing or wrongly typed value; only a root that is no object, or an
 * empty message, stops the notice.
 */
#include "services/notice/ServerNotifyModel.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>

#include "core/NotificationNames.h"
#include "platform/core/Context.h"
#include "platform/notify/NotificationCenter.h"
#include "services/net/NetworkService.h"

void ServerNotifyModel::request(const Request& req) {
    Brell::NetworkService::Instance().downloadJson(
        _makeUrl(req), {*this, [this](const nlohmann::json& node) { _setData(node); }});
}

// Both parts are joined as they stand, so api_url has to come without a query of its own.
std::string ServerNotifyModel::_makeUrl(const Request& req) {
    return req.api_url + "?app_id=" + req.app_id;
}

void ServerNotifyModel::_setData(const nlohmann::json& json) {
    if (!json.is_object()) {
        context().log().warn(std::string("notice refused: the file holds ") + json.type_name() +
                             ", not an object");
        return;
    }
    Response response;
    // The id may be written as a number: 12 becomes "12".
    response.id = _text(json, "id", true);
    response.url = _text(json, "url");
    response.show_count = _count(json, "show_count");
    auto lang = json.find(context().device().japanese() ? "ja" : "en");
    if (lang != json.end()) {
        response.title = _text(*lang, "title");
        response.message = _text(*lang, "message");
    }
    // The maker may address one language only.
    if (response.message.empty()) return;
    platform::NotificationCenter::defaultCenter().postNotification(
        this, Notifications::SERVER_NOTIFY_MODEL, platform::NotificationData{{"response", response}});
}

std::string ServerNotifyModel::_text(const nlohmann::json& node, const char* key, bool asNumberText) {
    if (!node.is_object()) return "";
    auto it = node.find(key);
    if (it == node.end()) return "";
    if (it->is_string()) return it->get<std::string>();
    return asNumberText && it->is_number() ? it->dump() : "";
}

int ServerNotifyModel::_count(const nlohmann::json& node, const char* key) {
    auto it = node.find(key);
    if (it == node.end() || !it->is_number_integer()) return 0;
    // Unsigned values are capped separately, because one beyond the int64_t range would not
    // survive a signed read; 3000000000 gives 2147483647.
    if (it->is_number_unsigned())
        return static_cast<int>(std::min<uint64_t>(it->get<uint64_t>(), std::numeric_limits<int>::max()));
    int64_t value = std::clamp<int64_t>(it->get<int64_t>(), std::numeric_limits<int>::min(),
                                        std::numeric_limits<int>::max());
    return static_cast<int>(value);
}
