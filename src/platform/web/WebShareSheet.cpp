#include "platform/web/WebShareSheet.h"

#include <emscripten.h>

namespace platform::web {

namespace {
// clang-format off
EM_JS(void, page_share, (const char* message, const char* url, const char* image, const char* name), {
    Module.marloShare(UTF8ToString(message), UTF8ToString(url), UTF8ToString(image), UTF8ToString(name));
});
// clang-format on
}  // namespace

// The browser answers later and tells nothing of what the player chose; the page handles a
// refusal itself (the download and the clipboard).
WebShareSheet::Outcome WebShareSheet::share(const std::string& message, const std::string& url,
                                            const std::filesystem::path& imagePath) {
    page_share(message.c_str(), url.c_str(), imagePath.string().c_str(), (fileName_ + ".png").c_str());
    return {};
}

}  // namespace platform::web
