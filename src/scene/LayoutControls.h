#pragma once

namespace platform {
class Context;
class SceneObject;
}  // namespace platform

namespace marlo {

struct SceneManagers;

// The layout mode's controls: the menu bar of "Canvas/LayoutMenuView" (clear all, the shop,
// done) where the button row was, a hint where the status card was, the sort panel "SortCanvas/Container" (to
// the very front, one step forward or back, to the very back, put away, done), and the managers that run them
// and the shop, under "Managers". Both views are hidden until the layout mode shows them.
class LayoutControls {
public:
    // The sort panel stands this far right of the centre, or as far left.
    static constexpr float SORT_PANEL_X = 226;
    static constexpr float SORT_PANEL_Y = 0;

    // After the main screen, whose views it fills and whose mode switch it hands to the layout's
    // controls, and after the shop's panels and the dialog queue, which it hands to the managers.
    static void build(platform::Context& ctx, const SceneManagers& made);

private:
    static void menu(platform::SceneObject& view, platform::SceneObject* menuCanvas);
    static void sortPanel(platform::SceneObject& container);
    static platform::SceneObject* holder(platform::Context& ctx, platform::SceneObject* root,
                                         const char* name);
};

}  // namespace marlo
