#include "platform/device/Device.h"

#include <algorithm>

namespace platform {

// A host, and nothing a browser or the program that starts one could read as something else:
// no spaces or control characters.
bool Device::isWebAddress(const std::string& url) {
    size_t host = url.starts_with("https://") ? 8 : url.starts_with("http://") ? 7 : 0;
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
