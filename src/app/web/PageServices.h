#pragma once

namespace platform {
class Context;
}

namespace marlo {

// The page's platform services in a new game context: the browser's share sheet, notifications
// while the page is open, links in a new tab.
class PageServices {
public:
    static constexpr const char* SHARED_PICTURE_NAME = "Marlo";

    static void install(platform::Context& ctx);
};

}  // namespace marlo
