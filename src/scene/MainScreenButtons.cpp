/*
 * Builds the bottom row from a table: each entry becomes a clear cell with a disc picture and a
 * caption, and a horizontal layout sets the cells side by side. Two cells are then found again by
 * name, one to get a badge and the other to be switched off. What a press does is not set here.
 */
#include "scene/MainScreenButtons.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/HorizontalLayout.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiStyle.h"
#include "scene/UiParts.h"
#include "screens/GrowUIManager.h"
#include "ui/Badge.h"
#include "ui/TextStringReplacer.h"
#include "ui/UIBeat.h"
#include "ui/UISizeup.h"

namespace marlo {

using platform::Color;
using platform::SceneObject;
using platform::Vector2;
using UI = GrowUIManager;

namespace {

constexpr float M = MainScreenButtons::MARGIN;
constexpr float DISC = MainScreenButtons::DISC;
constexpr float BADGE = 26;
constexpr Color BADGE_FILL = Color::hex(0xF0648A);

struct Entry {
    const char* name;
    const char* icon;
    const char* caption;
};
// The order here is the order in which the cells are added to the row. On a canvas 640 wide the
// row has 624 units, enough for seven cells of 88 (616) but not for eight (704).
constexpr Entry ENTRIES[] = {
    {UI::FOOD_BUTTON, "Sprite/UI/button_food", "UI_BUTTON_FOOD"},
    {UI::CLEAN_BUTTON, "Sprite/UI/button_clean", "UI_BUTTON_CLEAN"},
    {UI::LAYOUT_BUTTON, "Sprite/UI/button_layout", "UI_BUTTON_LAYOUT"},
    {UI::VIEW_BUTTON, "Sprite/UI/button_view", "UI_BUTTON_VIEW"},
    {UI::CONFIG_BUTTON, "Sprite/UI/button_config", "UI_BUTTON_CONFIG"},
    {UI::PICTURE_BUTTON, "Sprite/UI/button_picture", "UI_BUTTON_PICTURE"},
    {UI::AD_BUTTON, "Sprite/UI/button_video", "UI_BUTTON_VIDEO"},
    {UI::REVIEW_BUTTON, "Sprite/UI/button_review", "UI_BUTTON_REVIEW"},
};

// A number bubble at the disc's top right, pulsing while it shows; hidden until it is given one.
void addBadge(SceneObject& button) {
    // Measured from the cell's left edge: (88 + 54) / 2 = 71 is the disc's right edge, and 71 - 26
    // + 4 = 49 lets the bubble reach from 49 to 75, 4 past the disc.
    float x = (MainScreenButtons::CELL_WIDTH + DISC) / 2 - BADGE + 4;
    SceneObject& badge = UiParts::pinned(button, Badge::BADGE, {0, 1}, {x, -2}, {BADGE, BADGE});
    platform::Image& disc = UiParts::panel(badge, BADGE_FILL, BADGE / 2);
    disc.outlineColor = Color::white();
    disc.outlineWidth = 3;
    badge.add<UIBeat>([](UIBeat& b) {
        b.TriggerType = UIAnimationBehaviour::TriggerTypes::EveryTime;
        b.Duration = 1.2f;
        b.Size = 0.12f;
    });
    SceneObject& text = UiParts::stretched(badge, Badge::TEXT);
    UiParts::label(text, 15, true, Color::white()).wrap = false;
    badge.setActive(false);
    // The component goes on the button, not on the bubble, which has just been switched off.
    button.add<Badge>();
}

SceneObject& buildButton(SceneObject& row, const Entry& e) {
    SceneObject& button =
        UiParts::child(row, e.name, {MainScreenButtons::CELL_WIDTH, MainScreenButtons::CELL_HEIGHT});
    // The whole cell takes the press; the disc shows it.
    button.add<platform::Image>([](platform::Image& i) { i.color = Color::clear(); });
    // Disc and caption share the cell's 86 units of height: the disc takes 3 to 57 from the top
    // and the caption 58 to 82, so a larger disc would run into the text.
    SceneObject& icon = UiParts::pinned(button, "Icon", {0.5f, 1}, {0, -3}, {DISC, DISC});
    platform::Image& disc = UiParts::picture(icon, e.icon);
    button.add<platform::Button>(
        [&](platform::Button& b) { b.targetGraphic = platform::Ref<platform::Graphic>(&disc); });
    SceneObject& caption =
        UiParts::pinned(button, "Text", {0.5f, 0}, {0, 4}, {MainScreenButtons::CELL_WIDTH + 8, 24});
    UiParts::label(caption, 16, true, platform::UiStyle::TEXT).wrap = false;
    caption.add<TextStringReplacer>([&](TextStringReplacer& r) { r.string_key = e.caption; });
    // Swells under the finger and settles back when let go.
    button.add<UISizeup>([](UISizeup& s) {
        s.TriggerType = UIAnimationBehaviour::TriggerTypes::Click;
        s.Duration = 0.3f;
        s.Size = 0.08f;
    });
    return button;
}

}  // namespace

void MainScreenButtons::build(SceneObject& canvas) {
    SceneObject& row = UiParts::pinned(canvas, "ButtonView", {0.5f, 0}, {0, M}, {0, ROW_HEIGHT});
    // Pinned with no width at first, then anchored to both bottom corners. From there on the width
    // in sizeDelta is relative to the canvas: -16 keeps a margin of 8 on each side at any canvas
    // width.
    auto* rt = row.get<platform::RectTransform>();
    rt->anchorMin = {0, 0};
    rt->anchorMax = {1, 0};
    rt->sizeDelta = {-2 * M, ROW_HEIGHT};
    UiParts::panel(row, platform::UiStyle::PANEL, 30);
    row.add<platform::HorizontalLayout>();
    for (const Entry& e : ENTRIES)
        buildButton(row, e);
    // This lookup and the next are used without a null check. They rely on the loop above having
    // made a child for every entry, so both names must stay in the table.
    addBadge(*row.findChild(UI::PICTURE_BUTTON));
    // Never offered on this build (no store to review in).
    row.findChild(UI::REVIEW_BUTTON)->setActive(false);
}

}  // namespace marlo
