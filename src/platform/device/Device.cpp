#include "platform/device/Device.h"

namespace platform {

bool Device::isWebAddress(const std::string& url) {
    return url.starts_with("http://") || url.starts_with("https://");
}

bool Device::openURL(const std::string& url) {
    if (!isWebAddress(url)) return false;
    opened_.push_back(url);
    return opener_ ? opener_(url) : true;
}

std::vector<std::string> Device::takeOpenedURLs() {
    std::vector<std::string> out;
    out.swap(opened_);
    return out;
}

}  // namespace platform
