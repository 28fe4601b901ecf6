/*
 * Fills the two hidden views that the main screen made, then creates the managers behind them from
 * the objects gathered in SceneManagers. The order matters: the views get their buttons and key
 * layers first, because LayoutKeys collects those layers at the end, and LayoutUIManager comes
 * before ShopManager, which is given a pointer to it. A view that is not found is logged and
 * skipped, while the managers are created all the same. Of the buttons, only the shop one is given
 * something to act on here.
 */
#include "scene/LayoutControls.h"

#include <string_view>

#include <string>

#include "catalog/UserItemModel.h"
#include "layout/LayoutKeys.h"
#include "layout/LayoutManager.h"
#include "layout/LayoutUIManager.h"
#include "platform/core/Context.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/KeyLayer.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiStyle.h"
#include "points/PointModel.h"
#include "scene/MainScreenButtons.h"
#include "scene/MainScreenStatus.h"
#include "scene/SceneManagers.h"
#include "scene/UiParts.h"
#include "screens/GrowUIManager.h"
#include "shop/ShopManager.h"
#include "ui/DialogManager.h"
#include "ui/SlideButton.h"
#include "ui/SlidePanel.h"

namespace marlo {

using platform::Color;
using platform::SceneObject;
using platform::Vector2;
using platform::UiStyle::ON_PRIMARY;
using platform::UiStyle::PRIMARY;
using platform::UiStyle::TEXT;

namespace {

constexpr Vector2 CENTRE{0.5f, 0.5f};
// Half transparent, so that the tank still shows behind the white hint text.
constexpr Color HINT_BACK = Color::hex(0x0A2238, 0.5f);

// One button of the sort panel. The name is the scene object's name, and sortPanel also picks out
// the done button by it, so "OkButton" has to match in both places.
struct SortButton {
    const char* name;
    const char* icon;
    const char* caption;
    Color color;
    Color captionColor;
};

// Listed from top to bottom: sortPanel places the first entry highest. The panel's height counts
// on six entries, so adding or removing one means changing the 6 and the 5 there too.
const SortButton SORT_BUTTONS[] = {
    {"MostFrontButton", "Sprite/UI/icon_most_front", "UI_SORT_MOST_FRONT", UiParts::SOFT_BLUE, TEXT},
    {"FrontButton", "Sprite/UI/icon_front", "UI_SORT_FRONT", UiParts::SOFT_BLUE, TEXT},
    {"BackButton", "Sprite/UI/icon_backward", "UI_SORT_BACK", UiParts::SOFT_BLUE, TEXT},
    {"MostBackButton", "Sprite/UI/icon_most_back", "UI_SORT_MOST_BACK", UiParts::SOFT_BLUE, TEXT},
    {"DeleteButton", "Sprite/UI/icon_put_away", "UI_SORT_DELETE", UiParts::PEACH, TEXT},
    {"OkButton", "Sprite/UI/icon_ok", "UI_SORT_OK", PRIMARY, ON_PRIMARY},
};

constexpr float SORT_BUTTON_HEIGHT = 84, SORT_GAP = 12, SORT_PADDING = 18;

}  // namespace

void LayoutControls::build(platform::Context& ctx, const SceneManagers& made) {
    SceneObject* view = holder(ctx, made.canvas, "LayoutMenuView");
    SceneObject* container = holder(ctx, made.sortCanvas, "Container");
    if (view) menu(*view, made.menuCanvas);
    if (container) sortPanel(*container);
    SceneObject& managers = ctx.scene().create("Managers");
    auto& layoutUI =
        ctx.scene().create("LayoutUIManager", &managers).add<LayoutUIManager>([&](LayoutUIManager& ui) {
            // Without a main screen the mode switch is left unset, and the rest of the manager is
            // filled in as usual.
            if (GrowUIManager* main = made.mainScreen)
                ui.switchLayoutMode = {*main, [main](bool on) { main->switchLayoutMode(on); }};
            ui.canvas = made.canvas;
            ui.sortCanvas = made.sortCanvas;
            ui.menuCanvas = made.menuCanvas;
            ui.itemCanvas = made.itemCanvas;
            ui.layoutManager = made.layout;
            ui.dialogManager = made.dialogs;
        });
    ctx.scene().create("ShopManager", &managers).add<ShopManager>([&](ShopManager& shop) {
        shop.pointModel = made.points;
        shop.dialogManager = made.dialogs;
        shop.layoutUI = &layoutUI;
        shop.layoutManager = made.layout;
        shop.userItemModel = made.items;
        shop.menuCanvas = made.menuCanvas;
        shop.itemCanvas = made.itemCanvas;
    });
    ctx.scene().create("LayoutKeys", &managers).add<LayoutKeys>([&](LayoutKeys& keys) {
        keys.layoutManager = made.layout;
        // A view that holder did not find is null and is left out. The menu's layer goes in before
        // the sort panel's.
        for (SceneObject* own : {view, container}) {
            if (auto* layer = own ? own->get<platform::KeyLayer>() : nullptr) keys.layers.emplace_back(layer);
        }
    });
}

// The views the main screen made, hidden until the layout mode.
SceneObject* LayoutControls::holder(platform::Context& ctx, SceneObject* root, const char* name) {
    // A missing root and a missing child end the same way: an error in the log that names what was
    // looked for, and a null that makes build skip the view.
    SceneObject* view = root ? root->findChild(name) : nullptr;
    if (!view) {
        std::string parent = root ? root->name() : "a canvas";
        ctx.log().error("LayoutControls: the main screen has no " + parent + "/" + name);
    }
    return view;
}

// In the main screen's slim strips, which leave the whole tank to the decorations: wherever one
// is dragged, a press on it finds it and not a control.
void LayoutControls::menu(SceneObject& view, SceneObject* menuCanvas) {
    // 640 less a margin of 8 on both sides makes the bar 624 wide. The buttons are placed from its
    // centre, at -286 to -114, -94 to 94 and 114 to 286, which leaves gaps of 20 between them and
    // 26 at either end.
    SceneObject& bar = UiParts::pinned(view, "MenuBar", {0.5f, 0}, {0, MainScreenButtons::MARGIN},
                                       {640 - 2 * MainScreenButtons::MARGIN, MainScreenButtons::ROW_HEIGHT});
    UiParts::outlined(bar, platform::UiStyle::PANEL, 30, UiParts::OUTLINE, platform::UiStyle::LINE_WIDTH);
    SceneObject& hint = UiParts::pinned(view, "HintText", {0.5f, 1}, {0, -MainScreenStatus::CARD_TOP},
                                        {520, MainScreenStatus::CARD_HEIGHT});
    // Half the height as corner radius turns the ends into full half circles.
    UiParts::panel(hint, HINT_BACK, MainScreenStatus::CARD_HEIGHT / 2);
    UiParts::localised(UiParts::stretched(hint, "Text", {12, 0}, {12, 0}), "UI_LAYOUT_HINT", 22, true,
                       Color::white());
    UiParts::iconButton(bar, "UndoButton", CENTRE, {-200, 0}, {172, 80}, UiParts::SOFT_BLUE,
                        "Sprite/UI/icon_clear", "UI_LAYOUT_UNDO", TEXT);
    platform::Button& shop = UiParts::iconButton(bar, "ShopButton", CENTRE, {0, 0}, {188, 84}, PRIMARY,
                                                 "Sprite/UI/icon_shop", "UI_LAYOUT_SHOP", ON_PRIMARY);
    // Looked up once, while building, so the menu canvas must already have its "View" by now. If
    // the canvas, the child or its SlidePanel is missing, the button gets an empty target.
    SceneObject* menuView = menuCanvas ? menuCanvas->findChild("View") : nullptr;
    shop.object().add<SlideButton>([&](SlideButton& s) {
        s.target = platform::Ref<SlidePanel>(menuView ? menuView->get<SlidePanel>() : nullptr);
    });
    platform::Button& save =
        UiParts::iconButton(bar, "SaveButton", CENTRE, {200, 0}, {172, 80}, UiParts::MINT,
                            "Sprite/UI/icon_done", "UI_LAYOUT_SAVE", TEXT);
    // The back key leaves the layout mode as its done button does.
    view.add<platform::KeyLayer>(
        [&](platform::KeyLayer& k) { k.cancelButton = platform::Ref<platform::Button>(&save); });
}

void LayoutControls::sortPanel(SceneObject& container) {
    // Six buttons, five gaps and the padding at both ends: 504 + 60 + 36 = 600.
    float height = 6 * SORT_BUTTON_HEIGHT + 5 * SORT_GAP + 2 * SORT_PADDING;
    auto* rect = container.get<platform::RectTransform>();
    // The main screen stretched this view over its canvas. With the anchors brought together at
    // the centre, sizeDelta is the panel's own size and no longer a difference from the canvas.
    rect->setAnchor(CENTRE);
    rect->anchoredPosition = {SORT_PANEL_X, SORT_PANEL_Y};
    rect->sizeDelta = {158, height};
    UiParts::outlined(container, platform::UiStyle::PANEL, 28, UiParts::OUTLINE,
                      platform::UiStyle::LINE_WIDTH);
    // The centre of the top button, measured up from the panel's centre: 300 - 18 - 42 = 240. The
    // loop steps down by 96 each time and ends at -240, so the bottom button keeps the same
    // padding as the top one.
    float y = height / 2 - SORT_PADDING - SORT_BUTTON_HEIGHT / 2;
    // Added ahead of the buttons and completed in the loop, once the done button exists. The name
    // is compared as a string_view because comparing bare char pointers would compare addresses,
    // not text.
    auto& keys = container.add<platform::KeyLayer>();
    for (const SortButton& b : SORT_BUTTONS) {
        platform::Button& button =
            UiParts::iconButton(container, b.name, CENTRE, {0, y}, {128, SORT_BUTTON_HEIGHT}, b.color, b.icon,
                                b.caption, b.captionColor);
        // The back key closes the panel as its done button does.
        if (std::string_view(b.name) == "OkButton")
            keys.cancelButton = platform::Ref<platform::Button>(&button);
        y -= SORT_BUTTON_HEIGHT + SORT_GAP;
    }
}

}  // namespace marlo
