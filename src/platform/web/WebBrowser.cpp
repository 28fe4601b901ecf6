#include "platform/web/WebBrowser.h"

#include <emscripten.h>

namespace platform::web {

namespace {
// clang-format off
EM_JS(int, page_open_tab, (const char* url), {
    return window.open(UTF8ToString(url), "_blank", "noopener,noreferrer") !== null ? 1 : 0;
});
// clang-format on
}  // namespace

bool WebBrowser::openInNewTab(const std::string& url) {
    // With "noopener" the browser hands back no window even when it opened one.
    page_open_tab(url.c_str());
    return true;
}

}  // namespace platform::web
