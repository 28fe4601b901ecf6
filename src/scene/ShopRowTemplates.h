#pragma once

namespace platform {
class Context;
class SceneObject;
class TemplateRegistry;
}  // namespace platform

namespace marlo {

// The shop's rows: a category of the menu panel, and an item of the item panel with its
// picture, star, name, counts, note and buy and place buttons.
class ShopRowTemplates {
public:
    static constexpr float MENU_ROW_HEIGHT = 128;
    static constexpr float ITEM_ROW_HEIGHT = 212;
    static constexpr const char* BUY_BUTTON_SPRITE = "Sprite/UI/pill_buy";
    static constexpr const char* PLACE_BUTTON_SPRITE = "Sprite/UI/pill_place";

    static void registerIn(platform::TemplateRegistry& registry);
    static platform::SceneObject& buildMenuRow(platform::Context& ctx, platform::SceneObject* parent);
    static platform::SceneObject& buildItemRow(platform::Context& ctx, platform::SceneObject* parent);
};

}  // namespace marlo
