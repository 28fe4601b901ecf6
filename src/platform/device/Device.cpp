#include "platform/device/Device.h"

namespace platform {

bool Device::openURL(const std::string& url) {
    if (url.rfind("http://", 0) != 0 && url.rfind("https://", 0) != 0) return false;
    opened_.push_back(url);
    return opener_ ? opener_(url) : true;
}

std::vector<std::string> Device::takeOpenedURLs() {
    std::vector<std::string> out;
    out.swap(opened_);
    return out;
}

}  // namespace platform
