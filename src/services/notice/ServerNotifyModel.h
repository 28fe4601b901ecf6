#pragma once
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "platform/core/Component.h"

// The maker's notice, fetched from the notice server: posts "onServerNotifyModel" when the file
// holds a message in the device's language. Nothing is kept between requests.
class ServerNotifyModel : public platform::Component {
public:
    struct Request {
        std::string app_id;
        std::string api_url;
    };

    struct Response {
        std::string id;
        std::string title;
        std::string message;
        std::string url;
        int show_count = 0;
    };

    void request(const Request& req);
    static std::string _makeUrl(const Request& req);
    // A notice file is outside input: anything but an object is refused with a log line.
    void _setData(const nlohmann::json& json);

private:
    // The text under key; a number as its text when asNumberText, anything else as "".
    static std::string _text(const nlohmann::json& node, const char* key, bool asNumberText = false);
    static int _count(const nlohmann::json& node, const char* key);
};
