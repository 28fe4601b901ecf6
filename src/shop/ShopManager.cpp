/*
 * Runs the shop's two panels, one listing categories and one listing the items of a category.
 * awake finds the panels' parts, which start needs in order to fill the menu; setItems replaces
 * the item rows, and makeItemRow gives each row its collaborators before init draws it. A row's
 * purchase comes back through buy, which checks the limit and the points and then changes the save
 * in one transaction. The header text is separate from the rows and has to be refreshed through
 * renderHeader after a purchase.
 */
#include "shop/ShopManager.h"

#include <charconv>
#include <cmath>
#include <unordered_set>
#include <vector>

#include <nlohmann/json.hpp>

#include "catalog/UserItemModel.h"
#include "core/ChildComponent.h"
#include "core/NotificationNames.h"
#include "layout/LayoutUIManager.h"
#include "platform/core/Context.h"
#include "platform/core/DumpFields.h"
#include "platform/notify/NotificationCenter.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "points/PointModel.h"
#include "save/KeyDefine.h"
#include "save/SaveWrapper.h"
#include "shop/ShopItemRow.h"
#include "shop/ShopMenuRow.h"
#include "ui/DialogManager.h"
#include "ui/SlideButton.h"
#include "ui/SlidePanel.h"
#include "ui/StringManager.h"

using platform::SceneObject;

void ShopManager::awake() {
    _findPanels();
    _registerDump();
}

// The panels are away (inactive) at start, so they are found below the canvases the scene hands.
void ShopManager::_findPanels() {
    auto* menuContent =
        childComponent<platform::RectTransform>(menuCanvas.get(), "View/ScrollView/Content").get();
    auto* itemContent =
        childComponent<platform::RectTransform>(itemCanvas.get(), "View/ScrollView/Content").get();
    // The scene objects are kept, since rows are instantiated below an object. A panel that was
    // not found leaves its reference empty, and start and setItems test for that.
    menuScrollViewObj = platform::Ref<SceneObject>(menuContent ? &menuContent->object() : nullptr);
    itemScrollViewObj = platform::Ref<SceneObject>(itemContent ? &itemContent->object() : nullptr);
    itemScroll_ = childComponent<platform::ScrollView>(itemCanvas.get(), "View/ScrollView");
    menuPanel_ = childComponent<SlidePanel>(menuCanvas.get(), "View");
    itemPanel_ = childComponent<SlidePanel>(itemCanvas.get(), "View");
    menuBack_ = childComponent<SlideButton>(menuCanvas.get(), "View/HeadContainer/BackButton");
    itemBack_ = childComponent<SlideButton>(itemCanvas.get(), "View/HeadContainer/BackButton");
    if (!menuScrollViewObj || !itemScrollViewObj)
        context().log().error("ShopManager: the shop's panels are missing");
}

void ShopManager::start() {
    // Drawn before the checks below, so the header has its text even when no menu can be built.
    renderHeader();
    MasterService* masters = MasterService::Instance();
    if (!masters || !menuScrollViewObj) return;
    JsonNode menu = masters->getMenuMasterList();
    for (size_t i = 0; i < menu.count(); ++i) {
        SceneObject* row = context().instantiate(menuRowTemplate, menuScrollViewObj.get());
        // Every entry uses the same template, so the first failure ends the loop.
        if (!row) return;
        row->setName("MenuRow_" + menu[i]["deco_type"].asString());
        if (auto* menuRow = row->get<ShopMenuRow>()) {
            // The row gets its manager before its data, so it is there while initRowData runs.
            menuRow->shopManager = this;
            menuRow->initRowData(menu[i]);
        }
        // All menu rows slide the same item panel; setItems changes what it holds.
        if (auto* slide = row->get<SlideButton>()) slide->target = itemPanel_;
    }
}

// Returns true only when the purchase went through; each refusal comes before the first change.
// The limit is checked here again because a row's dimmed buy button still takes taps.
bool ShopManager::buy(int master_id, int price) {
    MasterService* masters = MasterService::Instance();
    if (!masters || !userItemModel || !pointModel) return false;
    JsonNode master = masters->getItemMaster(master_id);
    // Tested before the points, so a player who already owns the maximum is not told to collect
    // more points.
    if (userItemModel->getCountItemFromMaster(master_id) >= master["max_count"].asInt()) {
        context().log().info("max have item");
        return false;
    }
    // Having exactly the price is enough: 100 points pay for an item costing 100.
    if (pointModel->param.point < price) {
        context().log().info("point nothing");
        _showNoPointsDialog();
        return false;
    }
    auto type = static_cast<MasterService::TYPE>(master["type"].asInt());
    // A kill at any moment leaves the points, the item and the count all changed or none.
    SaveWrapper::transaction([&] {
        pointModel->decreasePoint(price);
        userItemModel->group([&] {
            userItemModel->addItemData(master_id, type);
            // This refers to the item by the last inserted id, so it must directly follow
            // addItemData; another insert between them would receive the status instead.
            userItemModel->setItemDataStatus(userItemModel->getLastInsertId(), UserItemModel::STATUS::NONE);
        });
        // The counter has one key per catalogue item, formed by adding the master_id to the
        // prefix.
        SaveWrapper::incrementInt(KeyDefine::BUCKUP_LAYOUT_COUNT_ID_ + std::to_string(master_id));
    });
    // Posted after the transaction call, so a listener that reads the points or the items finds
    // the purchase finished.
    if (type == MasterService::TYPE::DECORATION)
        platform::NotificationCenter::defaultCenter().postNotification(this, Notifications::GET_GOODS);
    return true;
}

void ShopManager::_showNoPointsDialog() {
    if (!dialogManager) return;
    const StringManager& strings = StringManager::Instance();
    dialogManager->tell(strings.get("POINT_SHORTAGE_TITLE"), strings.get("POINT_HOWTOGET_MESSAGE"));
}

// Both panels carry the same text. start calls this once, and a row calls it after each successful
// purchase.
void ShopManager::renderHeader() {
    if (!layoutUI) return;
    const StringManager& strings = StringManager::Instance();
    std::string text =
        strings.get("UI_ITEM_TEXT_HEY01") + "\n" + strings.get("WORD_COMPLETE_PER") + " : " + _progress();
    for (platform::Text* header : {layoutUI->menuHeaderText.get(), layoutUI->itemHeaderText.get()}) {
        if (header) header->text = text;
    }
}

// Both counts start at 1, as the collection has always been shown. The owned items are read
// once, not once per catalogue entry: a full tank holds thousands.
std::string ShopManager::_progress() const {
    int have = 1, total = 1;
    // A set, so several copies of one item count once towards the collection.
    std::unordered_set<int> owned;
    if (userItemModel)
        for (const UserItem& item : userItemModel->getItemListAll())
            owned.insert(item.master_id);
    MasterService* masters = MasterService::Instance();
    JsonNode items = masters ? masters->getItemMasterList() : JsonNode();
    for (size_t i = 0; i < items.count(); ++i) {
        ++total;
        // With three catalogue entries and one of them owned, the counts end at 2 and 4, and the
        // header reads "50% (2/4)".
        if (owned.contains(items[i]["master_id"].asInt())) ++have;
    }
    return progressText(have, total);
}

// total must not be 0, which _progress ensures by starting it at 1.
std::string ShopManager::progressText(int have, int total) {
    float percent = static_cast<float>(have) / static_cast<float>(total) * 100.0f;
    // Rounds to one decimal: 2 of 3 is 66.666…, times ten rounds to 667, giving 66.7.
    float rounded = std::nearbyint(percent * 10.0f) / 10.0f;
    char digits[32];
    // Without a format or precision, to_chars writes the shortest text that reads back as the same
    // float, so 50 has no ".0" and the decimal sign is a point in every locale.
    auto end = std::to_chars(digits, digits + sizeof digits, rounded).ptr;
    return std::string(digits, end) + "% (" + std::to_string(have) + "/" + std::to_string(total) + ")";
}

void ShopManager::setItems(MasterService::TYPE type, const std::string& deco_type) {
    // The old rows go before the checks, so the panel does not keep showing the previous category
    // when the new one cannot be built.
    _destroyItemRows();
    MasterService* masters = MasterService::Instance();
    if (!masters || !itemScrollViewObj) return;
    for (const JsonNode& record : masters->getItemMasterListFromType(type, deco_type)) {
        // A row that cannot be made ends the filling at once, and the scroll position then stays
        // as it was.
        if (!makeItemRow(record)) return;
    }
    // A new category starts at its top.
    if (platform::ScrollView* scroll = itemScroll_.get()) scroll->setOffset(0);
}

SceneObject* ShopManager::makeItemRow(const JsonNode& record) {
    SceneObject* row = context().instantiate(itemRowTemplate, itemScrollViewObj.get());
    if (!row) return nullptr;
    row->setName("ItemRow_" + std::to_string(record["master_id"].asInt()));
    if (auto* itemRow = row->get<ShopItemRow>()) {
        itemRow->shopManager = this;
        itemRow->layoutManager = layoutManager;
        itemRow->userItemModel = userItemModel;
        // Must come after the assignments above: init draws at once, and without userItemModel the
        // row would stay blank.
        itemRow->init(record);
    }
    return row;
}

// The rows of the category shown before, wherever they are.
void ShopManager::_destroyItemRows() {
    std::vector<SceneObject*> rows;
    for (SceneObject* obj : context().scene().objects()) {
        // The rows are gathered first and destroyed in a second loop, so the scene's object list
        // is not altered while it is being walked. Objects already marked as destroyed are passed
        // over.
        if (obj->tag() == ITEM_ROW_TAG && !obj->destroyed()) rows.push_back(obj);
    }
    for (SceneObject* row : rows)
        context().scene().destroy(*row);
}

void ShopManager::closePanels() {
    // The panels are closed by playing their back buttons, not through SlidePanel. Both are played
    // without asking which panel is open.
    for (SlideButton* back : {menuBack_.get(), itemBack_.get()}) {
        if (back) back->play();
    }
}

void ShopManager::_registerDump() {
    context().dumpFields().add("shop", {*this, [this](nlohmann::json& out) { _writeDump(out); }});
}

void ShopManager::_writeDump(nlohmann::json& out) const {
    nlohmann::json rows = nlohmann::json::array();
    for (SceneObject* obj : context().scene().objects()) {
        // Uses the same test as _destroyItemRows, so rows of the previous category that are
        // destroyed but still listed do not appear in the dump.
        bool shown = obj->tag() == ITEM_ROW_TAG && !obj->destroyed();
        const ShopItemRow* row = shown ? obj->get<ShopItemRow>() : nullptr;
        if (row) rows.push_back(row->dump());
    }
    const platform::Text* header = layoutUI ? layoutUI->menuHeaderText.get() : nullptr;
    // A panel that was not found is reported as closed, and a missing header as "".
    out = {{"menu_open", menuPanel_ && menuPanel_->isOpen()},
           {"item_open", itemPanel_ && itemPanel_->isOpen()},
           {"header", header ? header->text : ""},
           {"rows", rows}};
}
