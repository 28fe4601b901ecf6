/*
 * Fills one shop row from its catalogue record and carries out the taps on it. init stores the
 * record and draws; item notifications lead back to the same _render when their master_id matches.
 * _render counts owned and placed copies, derives can_buy and can_layout from them, then draws
 * icon, labels and buttons. The labels must come before the buttons, because that step can still
 * turn can_layout on. userItemModel has to be set before init, since _render does nothing without
 * it.
 */
#include "shop/ShopItemRow.h"

#include <nlohmann/json.hpp>

#include "catalog/MasterService.h"
#include "catalog/UserItemModel.h"
#include "core/ChildComponent.h"
#include "core/NotificationNames.h"
#include "layout/LayoutManager.h"
#include "platform/core/Context.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/AudioControlService.h"
#include "services/analytics/GoogleAnalyticsService.h"
#include "shop/ShopManager.h"
#include "ui/StringManager.h"

using platform::SceneObject;

void ShopItemRow::awake() {
    _findParts();
    // Both buttons share one handler; onClickButton tells them apart by their scene object.
    for (platform::Button* button : {buyButton.get(), layoutButton.get()}) {
        if (button) button->onClick.add({*this, [this](SceneObject& b) { onClickButton(b); }});
    }
    observe(Notifications::ADD_ITEM, &ShopItemRow::onAddItem);
    observe(Notifications::CHANGE_ITEM, &ShopItemRow::onChangeItem);
}

// Also before the row has woken, when it is filled below a panel that is away.
void ShopItemRow::_findParts() {
    if (_partsFound) return;
    // Set whether or not the parts turn up: a missing one stays empty and is not searched for
    // again, which is why the drawing code tests each part before using it.
    _partsFound = true;
    image = childComponent<platform::Image>(&object(), "Image");
    starImage = childComponent<platform::Image>(&object(), "StarImage");
    nameText = childComponent<platform::Text>(&object(), "NameText");
    haveText = childComponent<platform::Text>(&object(), "HaveText");
    noticeText = childComponent<platform::Text>(&object(), "NoticeText");
    buyButton = childComponent<platform::Button>(&object(), "BuyButton");
    layoutButton = childComponent<platform::Button>(&object(), "LayoutButton");
    // The untouched scale is kept as the base for every redraw. Scaling from the current value
    // instead would shrink a small icon further each time, 0.6 and then 0.36.
    if (image) iconScale_ = image->transform().localScale();
}

void ShopItemRow::init(const JsonNode& record) {
    _findParts();
    rowData = record;
    master_id = record["master_id"].asInt();
    price = record["price"].asInt();
    _render();
}

void ShopItemRow::onAddItem(const platform::Notification& n) {
    if (n.get<int>("master_id") == master_id) _render();
}

void ShopItemRow::onChangeItem(const platform::Notification& n) {
    if (n.get<int>("master_id") == master_id) _render();
}

void ShopItemRow::_render() {
    if (!userItemModel) return;
    int owned = userItemModel->getCountItemFromMaster(master_id);
    int placed = static_cast<int>(
        userItemModel->getItemListFromMaster(master_id, UserItemModel::STATUS::ACTIVE).size());
    // With a max_count of 3, a third owned copy turns buying off.
    can_buy = owned < rowData["max_count"].asInt();
    // A copy is free to place while fewer are placed than owned: 1 of 2 leaves one, 2 of 2 leaves
    // none.
    can_layout = placed < owned;
    _renderIcon(owned);
    _renderLabels(owned, placed);
    _renderButtons();
}

void ShopItemRow::_renderIcon(int owned) {
    // Decorations are pictured by their prefab_name, all other types by the record's "image".
    std::string path = _isDecoration()
                           ? MasterService::DECORATION_PICTURES + rowData["prefab_name"].asString()
                           : MasterService::SHOP_ICONS + rowData["image"].asString();
    if (image) {
        // An icon that cannot load leaves its place empty, not a plain white box.
        const bool loaded = _loadIcon(path) != nullptr;
        image->object().setActive(loaded);
        image->sprite = loaded ? path : "";
        // Only the presence of the key is asked for; its value is not read.
        float scale = rowData.has("is_small_icon") ? SMALL_ICON : 1;
        image->transform().setLocalScale({iconScale_.x * scale, iconScale_.y * scale, iconScale_.z});
    }
    if (!starImage) return;
    starImage->sprite = STAR_SPRITE;
    // An unowned item's star is made fully transparent, while its object stays active.
    starImage->color = owned > 0 ? platform::Color::white() : platform::Color{1, 1, 1, 0};
}

const platform::Sprite* ShopItemRow::_loadIcon(const std::string& path) {
    auto& icons = context().statics<Statics>().shopIcons;
    // The iterator is tested, not the pointer, because a stored null is a valid answer: that
    // picture has already failed to load.
    if (auto it = icons.find(path); it != icons.end()) return it->second;
    // A missing picture is logged with its path here, once: the miss is kept too.
    const platform::Sprite* icon = platform::Sprite::load(context(), path);
    icons.emplace(path, icon);
    return icon;
}

void ShopItemRow::_renderLabels(int owned, int placed) {
    bool japanese = context().device().japanese();
    const StringManager& strings = StringManager::Instance();
    // One placed copy out of three owned gives ": 1/3", added to either wording of the layout
    // button.
    std::string counts = ": " + std::to_string(placed) + "/" + std::to_string(owned);
    if (nameText) nameText->text = _text(japanese ? "name" : "english_name");
    if (haveText) haveText->text = strings.get("UI_ITEM_TEXT_HAVECOUNT") + ": " + std::to_string(owned);
    if (noticeText) noticeText->text = _text(japanese ? "notice_message" : "english_notice_message");
    if (buyButton && buyButton->label())
        buyButton->label()->text = strings.get("UI_ITEM_TEXT_CHANGE", rowData["price"].asString());
    platform::Text* layoutLabel = layoutButton ? layoutButton->label() : nullptr;
    if (!layoutLabel) return;
    layoutLabel->text = strings.get("UI_ITEM_TEXT_LAYOUT") + counts;
    // Lights, bubbles, backgrounds and music in the tank: the button takes one out.
    if (!_isDecoration() && placed > 0) {
        // With one copy owned and placed, _render has set can_layout to false, yet the button must
        // work to take the item out. The tint and the tap check both read this later value.
        can_layout = true;
        layoutLabel->text = strings.get("UI_ITEM_TEXT_REMOVE") + counts;
    }
}

// An English name or note the catalogue lacks falls back to the Japanese record's own text:
// the resource name for the name, the Japanese note for the note.
std::string ShopItemRow::_text(const std::string& field) const {
    if (rowData.has(field)) return rowData[field].asString();
    return rowData[field == "english_name" ? "prefab_name" : "notice_message"].asString();
}

void ShopItemRow::_renderButtons() {
    // Dimming is only a tint. A tap on a dimmed buy button still reaches _purchase, where
    // ShopManager::buy refuses it, while a dimmed layout button is stopped by the can_layout test
    // in onClickButton.
    for (auto [button, on] :
         {std::pair{buyButton.get(), can_buy}, std::pair{layoutButton.get(), can_layout}}) {
        auto* look = button ? button->object().get<platform::Image>() : nullptr;
        if (look) look->color = {1, 1, 1, on ? 1.0f : DIMMED};
    }
}

bool ShopItemRow::_isDecoration() const {
    return rowData["type"].asInt() == static_cast<int>(MasterService::TYPE::DECORATION);
}

void ShopItemRow::onClickButton(SceneObject& button) {
    // can_buy is deliberately not tested here: going on to _purchase gives the player the refusal
    // sound and, when points are short, the dialog.
    if (buyButton && &button == &buyButton->object()) {
        _purchase();
    } else if (layoutButton && &button == &layoutButton->object() && can_layout) {
        AudioControlService::Instance().playSe("button", 1);
        _place();
    }
}

void ShopItemRow::_purchase() {
    // buy makes its own checks and does the charging, so everything below the return runs only for
    // a completed purchase.
    if (!shopManager || !shopManager->buy(master_id, price)) {
        context().log().info("cant buy");
        AudioControlService::Instance().playSe("button34", 1);
        return;
    }
    context().log().info("buy success!!!");
    AudioControlService::Instance().playSe("one23", 1);
    Brell::GoogleAnalyticsService::Instance().SendEvent("EVENT_ITEM_BUY", 1,
                                                        rowData["prefab_name"].asString());
    // Read after buy, not before, because the redraw for the added item can change it: a first
    // copy takes the row from 0 owned, nothing to place, to 1 owned and 0 placed.
    if (can_layout) _place();
    // The header shows the share of the catalogue owned, which a first copy raises; buy does not
    // redraw it.
    if (shopManager) shopManager->renderHeader();
}

void ShopItemRow::_place() {
    if (!layoutManager) return;
    // The reset comes first, as after layoutFromShop it would overwrite any state set by that
    // call.
    layoutManager->setState(LayoutManager::State::NONE);
    // Taking an item out runs through here as well. Only the master_id is passed, so telling the
    // two cases apart is left to layoutFromShop.
    layoutManager->layoutFromShop(master_id);
    if (shopManager) shopManager->closePanels();
}

// Parts the row lacks are reported as "" or 0. The icon scale is given relative to the base, so a
// small icon shows about 0.6 whatever scale its object began with.
nlohmann::json ShopItemRow::dump() const {
    auto alpha = [](const platform::Button* b) {
        auto* look = b ? b->object().get<platform::Image>() : nullptr;
        return look ? look->color.a : 0.0f;
    };
    auto label = [](const platform::Button* b) { return b && b->label() ? b->label()->text : std::string(); };
    return {{"master_id", master_id},
            {"name", nameText ? nameText->text : ""},
            {"have", haveText ? haveText->text : ""},
            {"buy", label(buyButton.get())},
            {"layout", label(layoutButton.get())},
            {"buy_alpha", alpha(buyButton.get())},
            {"layout_alpha", alpha(layoutButton.get())},
            {"star", starImage ? starImage->color.a : 0.0f},
            {"icon_scale", image ? image->transform().localScale().x / iconScale_.x : 0.0f}};
}
