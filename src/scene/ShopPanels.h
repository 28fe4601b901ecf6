#pragma once

namespace platform {
class Context;
class SceneObject;
}  // namespace platform

namespace marlo {

struct SceneManagers;

// The shop's two panels, each on a canvas of its own above the main screen: "MenuCanvas" with
// the categories and "ItemCanvas" with one category's items. Each "View" slides in from the
// right and away again, under a head with a back button, the title, the balance and the
// collection progress ("HeaderText") with the video button beside it ("MovieButton"), over a
// scrolling list ("ScrollView/Content").
class ShopPanels {
public:
    static constexpr int MENU_SORT_ORDER = 20;
    static constexpr int ITEM_SORT_ORDER = 21;
    static constexpr float HEAD_HEIGHT = 206;
    static constexpr float MARGIN = 14;
    static constexpr const char* MOVIE_ICON = "Sprite/UI/button_video";
    // The same in both languages, like the balance beside it.
    static constexpr const char* MOVIE_CAPTION = "+pt";

    static void build(platform::Context& ctx, SceneManagers& made);

private:
    static platform::SceneObject& panel(platform::Context& ctx, const SceneManagers& made,
                                        const char* canvasName, int sortOrder);
    static void head(platform::SceneObject& view, const SceneManagers& made);
    static void movieButton(platform::SceneObject& head, const SceneManagers& made);
    static void list(platform::SceneObject& view);
};

}  // namespace marlo
