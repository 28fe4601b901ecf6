#pragma once

namespace platform {
class Context;
}

namespace marlo {

struct SceneManagers;

// The main screen on "Canvas": the common and status views, the button row, the view mode's
// panel, the layout mode's (still empty) menu and sort panel, and "GrowUIManager" that runs
// them, with the keys that press its buttons.
class MainScreen {
public:
    // The views, on the canvas that is already there; the sort panel's canvas is made here.
    static void buildViews(platform::Context& ctx, SceneManagers& made);
    // The manager, once the models it is handed exist.
    static void buildManager(platform::Context& ctx, SceneManagers& made);

    static constexpr const char* SORT_CANVAS = "SortCanvas";
};

}  // namespace marlo
