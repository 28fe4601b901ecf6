/*
 * Builds the game's own ads: a full-screen card, used for both the video and the interstitial, and
 * a banner strip. The two cards come from one function and differ in name, title and whether they
 * have a progress bar; the banner shares only the small helpers for placing, painting and
 * labelling. The order inside a card matters: the close button must exist before the key layer
 * refers to it, and the card's controller goes on after all the parts. Texts are looked up while
 * the objects are built.
 */
#include "scene/HouseAdTemplates.h"

#include <string>

#include "platform/core/Context.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/KeyLayer.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiStyle.h"
#include "services/ad/HouseAdAnimation.h"
#include "services/ad/HouseAdCard.h"
#include "services/ad/HouseAdNetwork.h"
#include "ui/StringManager.h"

namespace marlo {

using platform::Color;
using platform::DrawItem;
using platform::Image;
using platform::RectTransform;
using platform::SceneObject;
using platform::Text;
using platform::Vector2;

namespace {

constexpr Color BACKDROP = Color::hex(0x0A2238, 0.9f);
constexpr Color SOFT = Color::hex(0x35405A, 0.1f);
// Positions in the scene count from its centre, so a part stays on the picture within 250 across
// and 170 up or down. The outermost bubble, at 205 and 26 wide, reaches 218.
constexpr float SCENE_WIDTH = 500, SCENE_HEIGHT = 340;

// The anchors keep their default here; a part that hangs on a screen edge changes them afterwards,
// as the banner strip does.
SceneObject& part(SceneObject& parent, const char* name, Vector2 at, Vector2 size) {
    SceneObject& obj = parent.scene().create(name, &parent);
    obj.add<RectTransform>([=](RectTransform& rt) {
        rt.anchoredPosition = at;
        rt.sizeDelta = size;
    });
    return obj;
}

// Presses pass through a panel unless the caller asks otherwise, so the chip and the progress bar
// don't catch them; the backdrop, the card body and the close button do.
Image& panel(SceneObject& obj, Color color, float radius, bool raycast = false) {
    return obj.add<Image>([=](Image& i) {
        i.color = color;
        i.cornerRadius = radius;
        i.raycastTarget = raycast;
    });
}

void picture(SceneObject& obj, const char* sprite) {
    obj.add<Image>([sprite](Image& i) {
        i.sprite = sprite;
        i.raycastTarget = false;
    });
}

Text& label(SceneObject& obj, const std::string& text, float size, bool bold, Color color) {
    return obj.add<Text>([&](Text& t) {
        t.text = text;
        t.fontSize = size;
        t.bold = bold;
        t.color = color;
        t.hAlign = DrawItem::Align::Center;
        t.raycastTarget = false;
    });
}

SceneObject& root(platform::Context& ctx, const char* name, int sortOrder, SceneObject* parent) {
    SceneObject& obj = ctx.scene().create(name, parent);
    obj.add<platform::Canvas>([sortOrder](platform::Canvas& c) { c.sortOrder = sortOrder; });
    return obj;
}

// The tank in miniature: the picture of the water and sand, bubbles and the animal on its loop.
void miniTank(SceneObject& card) {
    SceneObject& scene = part(card, "Scene", {0, 70}, {SCENE_WIDTH, SCENE_HEIGHT});
    picture(scene, "Sprite/AD/house_tank");
    for (Vector2 at : {Vector2{-190, -90}, Vector2{-150, 40}, Vector2{170, -60}, Vector2{205, 90}}) {
        picture(part(scene, BrellAD::HouseAdAnimation::BUBBLE, at, {26, 26}), "Sprite/Effect/bubble");
    }
    picture(part(scene, BrellAD::HouseAdAnimation::FISH, {0, 0}, {130, 130}), "Sprite/Animal/swim_0");
    // Added once the fish and the bubbles exist under names taken from its own constants. The four
    // bubbles share one name.
    scene.add<BrellAD::HouseAdAnimation>();
}

void closeButton(SceneObject& card) {
    float half = HouseAdTemplates::CARD_WIDTH / 2, top = HouseAdTemplates::CARD_HEIGHT / 2;
    // The centre lies 52 in from the right and top edges and half the size is 32, which leaves a
    // margin of 20. The radius of 32 makes the square a circle.
    SceneObject& button = part(card, BrellAD::HouseAdCard::CLOSE_BUTTON, {half - 52, top - 52}, {64, 64});
    panel(button, SOFT, 32, true);
    button.add<platform::Button>();
    SceneObject& cross = part(button, "Text", {0, 2}, {64, 64});
    label(cross, "×", 40, true, platform::UiStyle::TEXT);
}

void progressBar(SceneObject& card) {
    SceneObject& bar = part(card, "Progress", {0, -HouseAdTemplates::CARD_HEIGHT / 2 + 60}, {460, 16});
    panel(bar, SOFT, 8);
    SceneObject& fill = bar.scene().create("Fill", &bar);
    // Pinned to the bar's left edge over its full height with no width, so the bar starts empty.
    // The pivot on the left makes a width set later grow to the right.
    fill.add<RectTransform>([](RectTransform& rt) {
        rt.anchorMin = {0, 0};
        rt.anchorMax = {0, 1};
        rt.pivot = {0, 0.5f};
        rt.sizeDelta = {0, 0};
    });
    panel(fill, platform::UiStyle::PRIMARY, 8);
}

SceneObject& card(platform::Context& ctx, const char* name, const char* titleId, bool withProgress,
                  SceneObject* parent) {
    auto& strings = StringManager::Instance();
    SceneObject& obj = root(ctx, name, HouseAdTemplates::CARD_SORT_ORDER, parent);
    // The whole screen: the tank behind is covered and no press reaches it.
    SceneObject& backdrop = obj.scene().create("Backdrop", &obj);
    backdrop.add<RectTransform>([](RectTransform& rt) { rt.stretch(); });
    panel(backdrop, BACKDROP, 0, true);
    SceneObject& body =
        part(obj, "Card", {0, 0}, {HouseAdTemplates::CARD_WIDTH, HouseAdTemplates::CARD_HEIGHT});
    panel(body, platform::UiStyle::CARD, platform::UiStyle::PANEL_RADIUS, true);
    float top = HouseAdTemplates::CARD_HEIGHT / 2;
    SceneObject& chip = part(body, "Label", {-170, top - 52}, {160, 44});
    panel(chip, platform::UiStyle::PRIMARY, 22);
    label(part(chip, "Text", {0, 0}, {160, 44}), strings.get("HOUSE_AD_LABEL"), 20, true,
          platform::UiStyle::ON_PRIMARY);
    closeButton(body);
    label(part(body, "Title", {0, top - 130}, {480, 56}), strings.get(titleId), 36, true,
          platform::UiStyle::TEXT);
    // The parts below are placed by fixed numbers from the card's centre: the scene covers 240
    // down to -100, the tip's title -130 to -170 and the tips -175 to -275. Enlarging one means
    // moving its neighbours.
    miniTank(body);
    label(part(body, "TipTitle", {0, -150}, {480, 40}), strings.get("HOUSE_VIDEO_TIP_TITLE"), 26, true,
          platform::UiStyle::PRIMARY_TEXT);
    // Every tip; the card shows one of them, another on each showing.
    SceneObject& tips = part(body, "Tips", {0, -225}, {480, 100});
    // The string ids count from 1 up to and including TIPS, so a larger TIPS needs a string for
    // each new number.
    for (int i = 1; i <= HouseAdTemplates::TIPS; ++i) {
        SceneObject& tip = part(tips, "Tip", {0, 0}, {480, 100});
        label(tip, strings.get("HOUSE_VIDEO_TIP_" + std::to_string(i)), 26, false, platform::UiStyle::TEXT);
        tip.setActive(false);
    }
    if (withProgress) progressBar(body);
    // The back key closes the card as its cross does (a video closed early is skipped).
    obj.add<platform::KeyLayer>([&](platform::KeyLayer& k) {
        k.cancelButton = platform::Ref<platform::Button>(
            body.getInChild<platform::Button>(BrellAD::HouseAdCard::CLOSE_BUTTON));
    });
    // Last: it finds the close button and the bar when it is made.
    obj.add<BrellAD::HouseAdCard>();
    return obj;
}

}  // namespace

void HouseAdTemplates::registerIn(platform::TemplateRegistry& registry) {
    registry.add(BrellAD::HouseAdNetwork::VIDEO_TEMPLATE, &HouseAdTemplates::video);
    registry.add(BrellAD::HouseAdNetwork::INTERSTITIAL_TEMPLATE, &HouseAdTemplates::interstitial);
    registry.add(BrellAD::HouseAdNetwork::BANNER_TEMPLATE, &HouseAdTemplates::banner);
}

SceneObject& HouseAdTemplates::video(platform::Context& ctx, SceneObject* parent) {
    return card(ctx, "HouseVideo", "HOUSE_VIDEO_TITLE", true, parent);
}

SceneObject& HouseAdTemplates::interstitial(platform::Context& ctx, SceneObject* parent) {
    return card(ctx, "HouseInterstitial", "HOUSE_INTERSTITIAL_TITLE", false, parent);
}

SceneObject& HouseAdTemplates::banner(platform::Context& ctx, SceneObject* parent) {
    SceneObject& obj = root(ctx, "HouseBanner", BANNER_SORT_ORDER, parent);
    SceneObject& strip = part(obj, BrellAD::HouseAdNetwork::BANNER_STRIP, {0, 16}, {600, 96});
    // Anchor and pivot both go to the bottom centre, which turns the 16 in the position into the
    // gap under the strip: it covers 16 to 112 above the bottom edge, whatever the screen's
    // height.
    strip.get<RectTransform>()->setAnchor({0.5f, 0});
    strip.get<RectTransform>()->pivot = {0.5f, 0};
    panel(strip, platform::UiStyle::CARD, platform::UiStyle::PANEL_RADIUS);
    picture(part(strip, "Fish", {-250, 0}, {76, 76}), "Sprite/Animal/swim_0");
    // The text box spans -200 to 280 and the fish ends at -212, so 12 units stay free between them
    // and 20 before the strip's end at 300.
    label(part(strip, "Text", {40, 0}, {480, 80}), StringManager::Instance().get("HOUSE_BANNER_MESSAGE"), 24,
          true, platform::UiStyle::TEXT);
    return obj;
}

}  // namespace marlo
