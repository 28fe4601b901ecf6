#include "platform/device/Device.h"

#include <algorithm>
#include <cctype>

namespace platform {

// A host, and nothing a browser or the program that starts one could read as something else:
// no spaces or control characters.
bool Device::isWebAddress(const std::string& url) {
    // Schemes compare without regard to case ("HTTPS://" is https).
    size_t mark = url.find("://");
    std::string scheme = url.substr(0, mark);
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    size_t host = mark != std::string::npos && (scheme == "http" || scheme == "https") ? mark + 3 : 0;
    if (host == 0 || host == url.size() || url[host] == '/') return false;
    return std::none_of(url.begin(), url.end(), [](char c) {
        auto u = static_cast<unsigned char>(c);
        return u <= 0x20 || u == 0x7F;
    });
}

bool Device::openURL(const std::string& url) {
    if (!isWebAddress(url)) return false;
    if (keepOpened_) opened_.push_back(url);
    return opener_ ? opener_(url) : true;
}

std::vector<std::string> Device::takeOpenedURLs() {
    std::vector<std::string> out;
    out.swap(opened_);
    return out;
}

}  // namespace platform
