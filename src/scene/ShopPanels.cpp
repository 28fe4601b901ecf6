/*
 * Builds the shop's two sliding pages, which share one construction and differ only in canvas name
 * and sorting order. build stores both canvases in the shared SceneManagers; panel makes the page,
 * then its head, then the list under it. The head also reads the point model and the dialog
 * manager from that struct, so these have to be filled in before build is called if the label and
 * the video button are to get them. The lists hold no rows yet.
 */
#include "scene/ShopPanels.h"

#include "platform/core/Context.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/KeyLayer.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiStyle.h"
#include "platform/ui/VerticalLayout.h"
#include "points/MovieButtonWrapper.h"
#include "points/PointModel.h"
#include "scene/SceneManagers.h"
#include "scene/UiParts.h"
#include "shop/ShopPointLabel.h"
#include "ui/DialogManager.h"
#include "ui/SlideButton.h"
#include "ui/SlidePanel.h"

namespace marlo {

using platform::Color;
using platform::SceneObject;
using platform::Vector2;

namespace {
constexpr Vector2 TOP{0.5f, 1};
// A whole page rather than a floating panel: opaque, so the layout menu does not show through,
// and a touch bluer than the white rows on it.
constexpr Color PAGE = Color::hex(0xF3F9FD);
constexpr Color LEMON = Color::hex(0xFFF3A3);
constexpr Color LEMON_LINE = Color::hex(0xE8C95A);
}  // namespace

void ShopPanels::build(platform::Context& ctx, SceneManagers& made) {
    // The item canvas sorts one above the menu's, 21 over 20, so an open item page covers the menu
    // page it was reached from.
    made.menuCanvas = &panel(ctx, made, "MenuCanvas", MENU_SORT_ORDER);
    made.itemCanvas = &panel(ctx, made, "ItemCanvas", ITEM_SORT_ORDER);
}

SceneObject& ShopPanels::panel(platform::Context& ctx, const SceneManagers& made, const char* canvasName,
                               int sortOrder) {
    SceneObject& canvas = ctx.scene().create(canvasName);
    canvas.add<platform::Canvas>([sortOrder](platform::Canvas& c) { c.sortOrder = sortOrder; });
    SceneObject& view = UiParts::stretched(canvas, "View", {MARGIN, MARGIN}, {MARGIN, MARGIN});
    UiParts::outlined(view, PAGE, platform::UiStyle::PANEL_RADIUS, UiParts::OUTLINE,
                      platform::UiStyle::LINE_WIDTH);
    // Has to come before head, which fetches this SlidePanel from the view as the back button's
    // target.
    view.add<SlidePanel>();
    head(view, made);
    list(view);
    // The page starts out hidden. It is switched off only after its parts are complete.
    view.setActive(false);
    return canvas;
}

void ShopPanels::head(SceneObject& view, const SceneManagers& made) {
    // On a canvas 640 wide the view is 640 - 2 * 14 = 612, which the head then fills exactly. The
    // offsets below count from its top edge, so a negative y goes down.
    SceneObject& head = UiParts::pinned(view, "HeadContainer", TOP, {0, 0}, {612, HEAD_HEIGHT});
    SceneObject& back = UiParts::pinned(head, "BackButton", {0, 1}, {22, -22}, {84, 84});
    UiParts::outlined(back, platform::UiStyle::PRIMARY, 42, Color::white(),
                      platform::UiStyle::LINE_WIDTH + 1);
    UiParts::icon(UiParts::pinned(back, "Icon", {0.5f, 0.5f}, {-2, 0}, {44, 44}), "Sprite/UI/icon_back");
    auto& button = back.add<platform::Button>();
    // The back key goes back one level, as this button does.
    view.add<platform::KeyLayer>(
        [&](platform::KeyLayer& k) { k.cancelButton = platform::Ref<platform::Button>(&button); });
    // Closes the page it sits on: opens is false and the target is this view's own panel, so each
    // page's button works on that page alone.
    back.add<SlideButton>([&](SlideButton& s) {
        s.opens = false;
        s.target = platform::Ref<SlidePanel>(view.get<SlidePanel>());
    });
    UiParts::localised(UiParts::pinned(head, "TitleText", TOP, {0, -34}, {330, 60}), "UI_SHOP_TITLE", 42,
                       true, platform::UiStyle::TEXT);
    SceneObject& chip = UiParts::pinned(head, "PointChip", {1, 1}, {-22, -34}, {150, 56});
    UiParts::outlined(chip, LEMON, 28, LEMON_LINE, platform::UiStyle::LINE_WIDTH);
    SceneObject& points = UiParts::stretched(chip, "PointText", {8, 0}, {8, 0});
    UiParts::label(points, 27, true, platform::UiStyle::TEXT).wrap = false;
    // Copies the pointer that made holds at this moment; a point model stored there later does not
    // reach this label by itself.
    points.add<ShopPointLabel>([&made](ShopPointLabel& label) { label.pointModel = made.points; });
    // Left without text here. Shifted 70 left of the middle, its box covers 36 to 436 of the
    // head's 612, which just clears the video button starting at 440.
    UiParts::label(UiParts::pinned(head, "HeaderText", TOP, {-70, -112}, {400, 76}), 24, false,
                   UiParts::MUTED_TEXT);
    movieButton(head, made);
    UiParts::panel(UiParts::pinned(head, "Line", {0.5f, 0}, {0, 0}, {572, 3}), UiParts::OUTLINE, 1.5f);
}

// Beside the collection progress, under the balance: a video that pays a few points, as often
// as the player likes.
void ShopPanels::movieButton(SceneObject& head, const SceneManagers& made) {
    // Has the point chip's width and right inset, so the two line up. The chip ends 34 + 56 = 90
    // down, 20 above this button.
    SceneObject& button = UiParts::pinned(head, "MovieButton", {1, 1}, {-22, -110}, {150, 64});
    UiParts::outlined(button, platform::UiStyle::PRIMARY, 32, Color::white(),
                      platform::UiStyle::LINE_WIDTH + 1);
    UiParts::icon(UiParts::pinned(button, "Icon", {0, 0.5f}, {10, 0}, {48, 48}, {0, 0.5f}), MOVIE_ICON);
    // Pinned by its right edge, it covers 60 to 138 of the button's 150, next to the icon that
    // ends at 58.
    SceneObject& caption = UiParts::pinned(button, "Text", {1, 0.5f}, {-12, 0}, {78, 50}, {1, 0.5f});
    UiParts::label(caption, 26, true, platform::UiStyle::ON_PRIMARY).text = MOVIE_CAPTION;
    button.add<platform::Button>();
    button.add<MovieButtonWrapper>([&made](MovieButtonWrapper& movie) {
        movie.dialogManager = made.dialogs;
        movie.pointModel = made.points;
    });
}

// A list that scrolls under the head; its background takes the drags between rows.
void ShopPanels::list(SceneObject& view) {
    // The top inset is the head's height plus 6, so the list moves along when HEAD_HEIGHT changes.
    SceneObject& window = UiParts::stretched(view, "ScrollView", {16, 16}, {16, HEAD_HEIGHT + 6});
    window.add<platform::Image>([](platform::Image& i) { i.color = Color::clear(); });
    window.add<platform::ScrollView>();
    SceneObject& content = window.scene().create("Content", &window);
    // Anchored across the window's top edge with its pivot there: the width follows the window,
    // and the height that the layout fits to the rows grows downwards.
    content.add<platform::RectTransform>([](platform::RectTransform& rt) {
        rt.anchorMin = {0, 1};
        rt.anchorMax = {1, 1};
        rt.pivot = {0.5f, 1};
        rt.sizeDelta = {0, 0};
    });
    content.add<platform::VerticalLayout>([](platform::VerticalLayout& v) {
        v.padding = {4, 4, 10, 24};
        v.spacing = 14;
        v.fitHeight = true;
    });
}

}  // namespace marlo
