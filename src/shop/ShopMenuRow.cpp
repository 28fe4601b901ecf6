/*
 * Fills one menu row from a JSON record and turns a tap on it into a new item list. The record's
 * type and deco_type stay in the row until the tap hands them to the ShopManager, which sets the
 * items and then redraws the header.
 */
#include "shop/ShopMenuRow.h"

#include "core/ChildComponent.h"
#include "platform/core/Context.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/AudioControlService.h"
#include "shop/ShopManager.h"

void ShopMenuRow::awake() {
    _findParts();
    if (auto* button = object().get<platform::Button>())
        button->onClick.add({*this, [this](platform::SceneObject& b) { onClickButton(b); }});
}

// Also before the row has woken: the menu is filled while its panel is away.
void ShopMenuRow::_findParts() {
    // A found nameText stands for all three parts, so whichever of awake and initRowData comes
    // second skips the search.
    if (nameText) return;
    imageSprite = childComponent<platform::Image>(&object(), "Image");
    nameText = childComponent<platform::Text>(&object(), "NameText");
    noticeText = childComponent<platform::Text>(&object(), "NoticeText");
}

void ShopMenuRow::initRowData(const JsonNode& record) {
    _findParts();
    type = static_cast<MasterService::TYPE>(record["type"].asInt());
    // Decorations take their picture from their own folder; any other type uses a shop icon.
    const char* folder = type == MasterService::TYPE::DECORATION ? MasterService::DECORATION_PICTURES
                                                                 : MasterService::SHOP_ICONS;
    if (imageSprite) imageSprite->sprite = folder + record["image"].asString();
    bool japanese = context().device().japanese();
    if (nameText) nameText->text = record[japanese ? "name" : "english_name"].asString();
    deco_type = record["deco_type"].asString();
    if (noticeText) noticeText->text = record["notice_message"].asString();
}

void ShopMenuRow::onClickButton(platform::SceneObject& button) {
    // Only a press of the row's own object counts, and a row not yet given its shopManager ignores
    // taps.
    if (&button != &object() || !shopManager) return;
    AudioControlService::Instance().playSe("DROP_Designed_mono", 1);
    shopManager->setItems(type, deco_type);
    shopManager->renderHeader();
}
