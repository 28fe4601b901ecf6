#pragma once
#include <string>

namespace platform::web {

// The page's way to the browser: addresses open in a new tab, the game's tab stays.
class WebBrowser {
public:
    // For Device::setUrlOpener, which lets only http(s) addresses through.
    static bool openInNewTab(const std::string& url);
};

}  // namespace platform::web
