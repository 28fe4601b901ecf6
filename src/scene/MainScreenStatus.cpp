/*
 * Builds two separate views on the canvas: the name and point plates in the top corners, and a
 * card below them with the age texts and two meters. Everything is placed by fixed offsets from a
 * corner or edge of its parent, so the widths and offsets at the top depend on each other. The
 * texts and bars get their look and object names here, but no values.
 */
#include "scene/MainScreenStatus.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiStyle.h"
#include "scene/UiParts.h"
#include "ui/UIBeat.h"

namespace marlo {

using platform::Color;
using platform::SceneObject;
using platform::Vector2;
using Align = UiParts::Align;

namespace {

constexpr float M = MainScreenStatus::MARGIN;
constexpr float PLATE_H = MainScreenStatus::PLATE_HEIGHT;
constexpr Vector2 TOP_LEFT{0, 1}, TOP_RIGHT{1, 1}, LEFT{0, 0.5f}, RIGHT{1, 0.5f};
constexpr float NAME_WIDTH = 404;
constexpr float POINT_WIDTH = 196;
constexpr float ICON = 28;
constexpr float DAYS_LEFT = 16;
constexpr float DAYS_WIDTH = 128;
// The two meters stand side by side, each icon, bar and percent.
constexpr float METER_LEFT = 152;
constexpr float METER_GAP = 10;
// The sum of a meter's parts: icon 28, gap 6, bar 128, gap 6 and percent 58 make 226. Widening one
// of them means raising this too, or the percent, which is set from the right, runs into the bar.
constexpr float METER_WIDTH = 226;
constexpr float BAR_WIDTH = 128;
constexpr float BAR_HEIGHT = 14;
constexpr float PERCENT_WIDTH = 58;
constexpr Color TRACK = Color::hex(0xDCE8F1);
constexpr Color TRACK_LINE = Color::hex(0xB9CCDB);
constexpr Color DIVIDER = Color::hex(0x35405A, 0.14f);

// A rounded plate with its label laid over it as a sibling: the label is the view's own child.
SceneObject& plate(SceneObject& parent, const char* name, Vector2 at, float x, float width) {
    // The offset counts from the corner given in "at", so x is positive for a plate on the left
    // and negative for one on the right.
    SceneObject& obj = UiParts::pinned(parent, name, at, {x, -M}, {width, PLATE_H});
    UiParts::panel(obj, platform::UiStyle::PANEL, PLATE_H / 2);
    return obj;
}

void buildNamePlate(SceneObject& common) {
    plate(common, "NamePlate", TOP_LEFT, M, NAME_WIDTH);
    // The text box starts 24 inside the plate and is 42 narrower, which leaves 18 free at the
    // right end.
    SceneObject& name =
        UiParts::pinned(common, "NameText", TOP_LEFT, {M + 24, -M}, {NAME_WIDTH - 42, PLATE_H});
    UiParts::label(name, 24, true, platform::UiStyle::TEXT, Align::Start).wrap = false;
}

void buildPointPlate(SceneObject& common) {
    plate(common, "PointPlate", TOP_RIGHT, -M, POINT_WIDTH);
    constexpr float shell = 36;
    // The icon's top right corner, counted from the canvas's top right. Going left by the plate's
    // width and back by 10 + 36 puts the icon 10 inside the plate's left end, and half the spare
    // height centres it vertically.
    Vector2 at{-M - POINT_WIDTH + 10 + shell, -M - (PLATE_H - shell) / 2};
    UiParts::picture(UiParts::pinned(common, "PointIcon", TOP_RIGHT, at, {shell, shell}),
                     "Sprite/UI/icon_point");
    // Ends 22 inside the plate and is 196 - 82 = 114 wide, so it starts 14 to the right of the
    // icon.
    SceneObject& point =
        UiParts::pinned(common, "PointText", TOP_RIGHT, {-M - 22, -M}, {POINT_WIDTH - 82, PLATE_H});
    platform::Text& label = UiParts::label(point, 25, true, platform::UiStyle::TEXT, Align::End);
    label.wrap = false;
    // A number is never cut: nine digits shrink to fit.
    label.minScale = 0.5f;
    // Beats when points come in.
    point.add<UIBeat>([](UIBeat& b) { b.Size = 0.22f; });
}

// One meter, `x` from the card's left, in the card's middle.
void buildMeter(SceneObject& card, const char* name, float x, const char* icon, Color fill, Color fillLine) {
    SceneObject& row = UiParts::pinned(card, name, LEFT, {x, 0}, {METER_WIDTH, ICON});
    UiParts::picture(UiParts::pinned(row, "Icon", LEFT, {0, 0}, {ICON, ICON}), icon);
    SceneObject& bar = UiParts::pinned(row, "Slider", LEFT, {ICON + 6, 0}, {BAR_WIDTH, BAR_HEIGHT});
    platform::Image& track = UiParts::panel(bar, TRACK, BAR_HEIGHT / 2);
    track.outlineColor = TRACK_LINE;
    track.outlineWidth = 2;
    // The bar only shows a value; it cannot be dragged.
    bar.add<platform::Slider>([](platform::Slider& s) { s.interactable = false; });
    SceneObject& f = UiParts::stretched(bar, "Fill");
    platform::Image& fillImage = UiParts::panel(f, fill, BAR_HEIGHT / 2);
    fillImage.outlineColor = fillLine;
    fillImage.outlineWidth = 2;
    // The percent's object name comes from the meter's: "Fullness" gives "FullnessText". Renaming
    // a meter renames its text as well.
    std::string label = std::string(name) + "Text";
    SceneObject& text = UiParts::pinned(row, label.c_str(), RIGHT, {0, 0}, {PERCENT_WIDTH, ICON});
    UiParts::label(text, 20, true, platform::UiStyle::TEXT, Align::End).wrap = false;
}

void buildAge(SceneObject& card) {
    SceneObject& days = UiParts::pinned(card, "DaysText", TOP_LEFT, {DAYS_LEFT, -3}, {DAYS_WIDTH, 28});
    platform::Text& label = UiParts::label(days, 23, true, platform::UiStyle::TEXT, Align::Start);
    label.wrap = false;
    // A long day count shrinks, down to half size, before it would run out of its box.
    label.minScale = 0.5f;
    SceneObject& size = UiParts::pinned(card, "SizeText", TOP_LEFT, {DAYS_LEFT, -30}, {DAYS_WIDTH, 20});
    UiParts::label(size, 15, false, platform::UiStyle::TEXT, Align::Start).wrap = false;
    // Tied to METER_LEFT, so it stays 12 to the left of the first meter's start, at 152 - 12 =
    // 140. A radius of half its width of 3 rounds the ends.
    SceneObject& line = UiParts::pinned(card, "Divider", LEFT, {METER_LEFT - 12, 0}, {3, 38});
    UiParts::panel(line, DIVIDER, 1.5f);
}

}  // namespace

void MainScreenStatus::buildCommonView(SceneObject& canvas) {
    SceneObject& common = UiParts::stretched(canvas, "CommonView");
    buildNamePlate(common);
    buildPointPlate(common);
}

void MainScreenStatus::buildStatusView(SceneObject& canvas) {
    SceneObject& card = UiParts::stretched(canvas, "StatusView");
    // Starts stretched over the whole canvas; raising the lower anchor to the top edge leaves it
    // stretched only sideways. The width in sizeDelta is then the canvas less both margins, the
    // height is the card's own, and with the pivot at the top the position is the distance from
    // the canvas's top edge to the card's.
    auto* rt = card.get<platform::RectTransform>();
    rt->anchorMin = {0, 1};
    rt->pivot = {0.5f, 1};
    rt->sizeDelta = {-2 * M, CARD_HEIGHT};
    rt->anchoredPosition = {0, -CARD_TOP};
    UiParts::panel(card, platform::UiStyle::PANEL, platform::UiStyle::PANEL_RADIUS);
    buildAge(card);
    buildMeter(card, "Fullness", METER_LEFT, "Sprite/UI/icon_fullness", Color::hex(0xFF9FB2),
               Color::hex(0xE0788F));
    // The second meter starts at 152 + 226 + 10 = 388 from the card's left and ends at 614.
    buildMeter(card, "Cleaness", METER_LEFT + METER_WIDTH + METER_GAP, "Sprite/UI/icon_cleaness",
               Color::hex(0x6CC8EE), Color::hex(0x3E9FCB));
}

}  // namespace marlo
