/*
 * Builds the two kinds of shop row and registers each builder under the template name that
 * ShopManager defines. Both start from the same white card and icon backing, then add their own
 * texts and controls. A menu row is one large button, while an item row carries two separate ones.
 * Names, counts and notes get no text here. ShopMenuRow or ShopItemRow is added last, when the
 * row's children are in place.
 */
#include "scene/ShopRowTemplates.h"

#include "platform/core/Context.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiStyle.h"
#include "scene/UiParts.h"
#include "shop/ShopItemRow.h"
#include "shop/ShopManager.h"
#include "shop/ShopMenuRow.h"
#include "ui/SlideButton.h"

namespace marlo {

using platform::Color;
using platform::DrawItem;
using platform::SceneObject;
using platform::Vector2;

namespace {

constexpr Vector2 LEFT{0, 0.5f};
constexpr Vector2 TOP_LEFT{0, 1};
constexpr Vector2 BOTTOM_RIGHT{1, 0};

// The height goes both to the rectangle and to the layout element, so the row has the same height
// on its own and in a list that lays out by preferred height. The width is left at 0 for the
// parent to decide.
SceneObject& card(platform::Context& ctx, SceneObject* parent, const char* name, float height) {
    SceneObject& row = ctx.scene().create(name, parent);
    row.add<platform::RectTransform>([height](platform::RectTransform& rt) { rt.sizeDelta = {0, height}; });
    row.add<platform::LayoutElement>([height](platform::LayoutElement& e) { e.preferredHeight = height; });
    UiParts::outlined(row, Color::white(), platform::UiStyle::PANEL_RADIUS, UiParts::OUTLINE,
                      platform::UiStyle::LINE_WIDTH);
    return row;
}

// An icon, the row's child "Image", on a soft round backing at the row's left.
void iconSpot(SceneObject& row, float left, float side, float inset) {
    SceneObject& back = UiParts::pinned(row, "IconBack", LEFT, {left, 0}, {side, side});
    UiParts::panel(back, UiParts::SOFT_BLUE, side * 0.3f);
    // Pinned by its own centre to the backing's centre, so the two stay concentric whatever the
    // inset. In an item row that is 18 + 150 / 2 = 93 from the left, with a picture of 150 - 26 =
    // 124.
    UiParts::icon(
        UiParts::pinned(row, "Image", LEFT, {left + side / 2, 0}, {side - inset, side - inset}, {0.5f, 0.5f}),
        "");
}

// Placed by its top left corner, so y is minus the distance from the row's top. Wrapping is off,
// which keeps a long text from running into the line below.
SceneObject& textLine(SceneObject& row, const char* name, Vector2 position, Vector2 size, float fontSize,
                      bool bold, Color color) {
    SceneObject& obj = UiParts::pinned(row, name, TOP_LEFT, position, size);
    UiParts::label(obj, fontSize, bold, color, DrawItem::Align::Start).wrap = false;
    return obj;
}

void pillButton(SceneObject& row, const char* name, Vector2 position, const char* sprite, Color textColor) {
    SceneObject& obj = UiParts::pinned(row, name, BOTTOM_RIGHT, position, {176, 62});
    obj.add<platform::Image>([sprite](platform::Image& i) { i.sprite = sprite; });
    obj.add<platform::Button>();
    SceneObject& text = UiParts::stretched(obj, "Text", {8, 2}, {8, 0});
    UiParts::label(text, 21, true, textColor).wrap = false;
}

}  // namespace

void ShopRowTemplates::registerIn(platform::TemplateRegistry& registry) {
    registry.add(ShopManager::MENU_ROW_TEMPLATE, &ShopRowTemplates::buildMenuRow);
    registry.add(ShopManager::ITEM_ROW_TEMPLATE, &ShopRowTemplates::buildItemRow);
}

SceneObject& ShopRowTemplates::buildMenuRow(platform::Context& ctx, SceneObject* parent) {
    SceneObject& row = card(ctx, parent, "MenuRow", MENU_ROW_HEIGHT);
    iconSpot(row, 18, 100, 18);
    // Starts 20 right of the backing, which ends at 18 + 100 = 118. Name and notice sit above and
    // below the row's middle, with 3 between their boxes.
    SceneObject& name = UiParts::pinned(row, "NameText", LEFT, {138, 14}, {340, 44});
    UiParts::label(name, 31, true, platform::UiStyle::TEXT, DrawItem::Align::Start).wrap = false;
    SceneObject& notice = UiParts::pinned(row, "NoticeText", LEFT, {138, -26}, {340, 30});
    UiParts::label(notice, 22, true, UiParts::PINK_TEXT, DrawItem::Align::Start).wrap = false;
    UiParts::icon(UiParts::pinned(row, "Chevron", {1, 0.5f}, {-22, 0}, {30, 30}), "Sprite/UI/chevron");
    // On the card itself, so the whole row is the press target rather than the chevron.
    row.add<platform::Button>();
    row.add<SlideButton>();
    row.add<ShopMenuRow>();
    return row;
}

SceneObject& ShopRowTemplates::buildItemRow(platform::Context& ctx, SceneObject* parent) {
    SceneObject& row = card(ctx, parent, "ItemRow", ITEM_ROW_HEIGHT);
    row.setTag(ShopManager::ITEM_ROW_TAG);
    iconSpot(row, 18, 150, 26);
    // Centred near the backing's upper left corner, it sticks out 11 beyond it on both sides: its
    // left edge is at 7 against 18, its top at 86 against 75.
    UiParts::icon(UiParts::pinned(row, "StarImage", LEFT, {30, 63}, {46, 46}, {0.5f, 0.5f}),
                  ShopItemRow::STAR_SPRITE);
    textLine(row, "NameText", {186, -18}, {366, 40}, 29, true, platform::UiStyle::TEXT);
    textLine(row, "HaveText", {186, -60}, {366, 30}, 23, false, UiParts::MUTED_TEXT);
    // Ends 92 + 28 = 120 below the top. The buttons reach up to 212 - 16 - 62 = 134, so 14 stay
    // free.
    textLine(row, "NoticeText", {186, -92}, {366, 28}, 21, true, UiParts::PINK_TEXT);
    // 204 is the place button's inset of 16 plus its width of 176 and a gap of 12. A change to the
    // pill's width has to be carried over here.
    pillButton(row, "BuyButton", {-204, 16}, BUY_BUTTON_SPRITE, platform::UiStyle::ON_PRIMARY);
    pillButton(row, "LayoutButton", {-16, 16}, PLACE_BUTTON_SPRITE, platform::UiStyle::TEXT);
    row.add<ShopItemRow>();
    return row;
}

}  // namespace marlo
