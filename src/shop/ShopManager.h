#pragma once
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "catalog/MasterService.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {
class SceneObject;
class ScrollView;
}  // namespace platform
class DialogManager;
class LayoutManager;
class LayoutUIManager;
class PointModel;
class SlideButton;
class SlidePanel;
class UserItemModel;

// The shop over the layout mode: a menu panel of categories and an item panel of one
// category's items, each under a header with the collection progress. It builds the rows,
// runs a purchase and shows the no-points dialog.
class ShopManager : public platform::Component {
public:
    static constexpr const char* MENU_ROW_TEMPLATE = "Prefabs/UIs/ShopMenuRow";
    static constexpr const char* ITEM_ROW_TEMPLATE = "Prefabs/UIs/ShopItemRow";
    static constexpr const char* ITEM_ROW_TAG = "ItemRow";
    static constexpr const char* MENU_CONTENT = "MenuCanvas/View/ScrollView/Content";
    static constexpr const char* ITEM_CONTENT = "ItemCanvas/View/ScrollView/Content";

    std::string menuRowTemplate = MENU_ROW_TEMPLATE;
    std::string itemRowTemplate = ITEM_ROW_TEMPLATE;
    platform::Ref<platform::SceneObject> menuScrollViewObj;
    platform::Ref<platform::SceneObject> itemScrollViewObj;
    platform::Ref<PointModel> pointModel;
    platform::Ref<DialogManager> dialogManager;
    platform::Ref<LayoutUIManager> layoutUI;
    platform::Ref<UserItemModel> userItemModel;
    // Handed on to the item rows.
    platform::Ref<LayoutManager> layoutManager;
    // The panels' canvases.
    platform::Ref<platform::SceneObject> menuCanvas;
    platform::Ref<platform::SceneObject> itemCanvas;

    void awake() override;
    // The menu rows, once the scene stands.
    void start() override;

    // Points down, the item owned and its buy count up, all in one commit; false (nothing
    // changed) at the item's limit or without the points, which also shows the no-points dialog.
    bool buy(int master_id, int price);
    void renderHeader();
    void setItems(MasterService::TYPE type, const std::string& deco_type);
    // One item row in the item panel, handed what it works with and filled with the record.
    platform::SceneObject* makeItemRow(const JsonNode& record);
    // Both panels slide away, so the tank shows.
    void closePanels();

    // "24.4% (10/41)": have ÷ total as a percentage to one decimal, halves to even.
    static std::string progressText(int have, int total);

private:
    void _findPanels();
    std::string _progress() const;
    void _showNoPointsDialog();
    void _destroyItemRows();
    void _registerDump();
    void _writeDump(nlohmann::json& out) const;

    platform::Ref<platform::ScrollView> itemScroll_;
    platform::Ref<SlidePanel> menuPanel_;
    platform::Ref<SlidePanel> itemPanel_;
    platform::Ref<SlideButton> menuBack_;
    platform::Ref<SlideButton> itemBack_;
};
