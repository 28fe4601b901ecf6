#pragma once

namespace platform {
class Context;
}

namespace marlo {

// The main screen on "Canvas": the common and status views, the button row, the view mode's
// panel, the layout mode's (still empty) menu and sort panel, and "GrowUIManager" that runs
// them, with the keys that press its buttons.
class MainScreen {
public:
    // The views, on the canvas that is already there.
    static void buildViews(platform::Context& ctx);
    // The manager, once the models it finds by type exist.
    static void buildManager(platform::Context& ctx);

    static constexpr const char* SORT_CANVAS = "SortCanvas";
};

}  // namespace marlo
