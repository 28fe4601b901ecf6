/*
 * Builds the name entry panel: registerIn stores build under the panel's template path, and build
 * makes a dimmed root, then adds the card, the entry and the buttons to it. The heights are worked
 * out at compile time from the card's size, measured upwards from the screen's centre, so the
 * parts follow the card's edges when it is resized. The buttons are made before the key layer that
 * refers to them, and NameInputPanel goes on last, after the children it finds by name.
 */
#include "scene/NameInputPanelTemplate.h"

#include "platform/core/Context.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/KeyLayer.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiStyle.h"
#include "scene/DialogViewTemplate.h"
#include "scene/UiParts.h"
#include "screens/NameInputPanel.h"
#include "ui/DialogManager.h"
#include "ui/DialogUI.h"
#include "ui/StringManager.h"

namespace marlo {

using platform::Color;
using platform::SceneObject;
using platform::Vector2;

namespace {

using T = NameInputPanelTemplate;
constexpr Vector2 CENTER{0.5f, 0.5f};
constexpr float PAD = 40;
// 520 - 2 * 40 = 440, the width shared by the title, the entry and the hint below it.
constexpr float INNER = T::CARD_WIDTH - 2 * PAD;
// Half the card's height, 220. The card is centred on the origin, so TOP is its upper edge and
// -TOP its lower one.
constexpr float TOP = T::CARD_HEIGHT / 2;
constexpr float ICON = 56;
constexpr float ICON_Y = TOP - 24 - ICON / 2;
constexpr float TITLE_Y = TOP - 116;
// 220 - 206 = 14, so the entry covers -30 to 58 and stays 22 below the title's box, which ends at
// 80.
constexpr float FIELD_Y = TOP - 206;
// 14 - 44 - 22 = -52. The hint is 30 high, so its top edge at -37 lies 7 below the entry.
constexpr float LIMIT_Y = FIELD_Y - T::FIELD_HEIGHT / 2 - 22;
// -220 + 36 + 40 = -144: the buttons' lower edge is 36 above the card's, and their upper edge at
// -104 clears the hint, which ends at -67.
constexpr float BUTTON_Y = -TOP + 36 + T::BUTTON_HEIGHT / 2;
constexpr float FIELD_FONT = 34;
constexpr Color FIELD_FILL = Color::hex(0xF4FAFE);
// Opaque, so it reads at 4.5:1 on the card.

// Every part is the panel's own child, placed from the centre of the screen.
SceneObject& part(SceneObject& root, const char* name, float y, Vector2 size, float x = 0) {
    return UiParts::pinned(root, name, CENTER, {x, y}, size);
}

void buildCard(SceneObject& root) {
    UiParts::panel(part(root, "Container", 0, {T::CARD_WIDTH, T::CARD_HEIGHT}), platform::UiStyle::CARD,
                   platform::UiStyle::PANEL_RADIUS);
    UiParts::picture(part(root, "Icon", ICON_Y, {ICON, ICON}), "Sprite/UI/icon_name");
    UiParts::label(part(root, "TitleText", TITLE_Y, {INNER, 48}), 36, true, platform::UiStyle::TEXT).text =
        StringManager::Instance().get("UI_CONFIG_CANGENAME");
}

void buildField(SceneObject& root) {
    SceneObject& field = part(root, NameInputPanel::INPUT_FIELD, FIELD_Y, {INNER, T::FIELD_HEIGHT});
    field.add<platform::Image>([](platform::Image& i) {
        i.color = FIELD_FILL;
        i.cornerRadius = 22;
        i.outlineColor = platform::UiStyle::PRIMARY;
        i.outlineWidth = platform::UiStyle::LINE_WIDTH;
    });
    // Both limits are set. The width one is counted in ems of FIELD_FONT, so the entry's text has
    // to keep that same font size.
    field.add<platform::InputField>([](platform::InputField& f) {
        f.characterLimit = NameInputPanel::CHARACTER_LIMIT;
        // A full-width character is one em wide; a little room, but not for one more.
        f.widthLimit = FIELD_FONT * (NameInputPanel::WIDE_CHARACTER_LIMIT + 0.25f);
    });
    UiParts::label(UiParts::stretched(field, "Text", {24, 0}, {24, 0}), FIELD_FONT, true,
                   platform::UiStyle::TEXT)
        .wrap = false;
    auto& strings = StringManager::Instance();
    UiParts::label(UiParts::stretched(field, "Placeholder", {24, 0}, {24, 0}), 28, false, UiParts::MUTED_TEXT)
        .text = strings.get("UI_NAME_PLACEHOLDER");
    UiParts::label(part(root, NameInputPanel::LIMIT_TEXT, LIMIT_Y, {INNER, 30}), 20, false,
                   UiParts::MUTED_TEXT)
        .text = NameInputPanel::limitHint();
}

// Returns the Button rather than its object, because build hands it to the key layer.
platform::Button& buildButton(SceneObject& root, const char* name, const char* label, Color fill, float x) {
    SceneObject& button = part(root, name, BUTTON_Y, {T::BUTTON_WIDTH, T::BUTTON_HEIGHT}, x);
    button.add<platform::Image>([fill](platform::Image& i) {
        i.color = fill;
        i.cornerRadius = T::BUTTON_HEIGHT / 2;
    });
    auto& pressed = button.add<platform::Button>();
    UiParts::label(UiParts::stretched(button, "Text"), 30, true, platform::UiStyle::ON_PRIMARY).text = label;
    return pressed;
}

}  // namespace

void NameInputPanelTemplate::registerIn(platform::TemplateRegistry& registry) {
    registry.add(NameInputPanel::TEMPLATE_PATH, &NameInputPanelTemplate::build);
}

SceneObject& NameInputPanelTemplate::build(platform::Context& ctx, SceneObject* parent) {
    SceneObject& root = ctx.scene().create("NameInputPanel", parent);
    // The whole screen, dimmed like a dialog's; it keeps presses off the tank.
    root.add<platform::RectTransform>([](platform::RectTransform& rt) { rt.stretch(); });
    root.add<platform::Image>([](platform::Image& i) { i.color = DialogViewTemplate::BACKDROP; });
    buildCard(root);
    buildField(root);
    // (210 + 24) / 2 = 117 from the middle to each button's centre. That leaves a gap of 24
    // between them and 38 from each outer edge to the card's.
    float apart = (BUTTON_WIDTH + 24) / 2;
    auto& cancel =
        buildButton(root, NameInputPanel::CANCEL, DialogManager::CANCEL, DialogUI::CANCEL_COLOR, -apart);
    auto& ok = buildButton(root, NameInputPanel::OK, DialogManager::OK, platform::UiStyle::PRIMARY, apart);
    // Enter in the field confirms the name; the back key cancels.
    root.add<platform::KeyLayer>([&](platform::KeyLayer& k) {
        k.defaultButton = platform::Ref<platform::Button>(&ok);
        k.cancelButton = platform::Ref<platform::Button>(&cancel);
    });
    // It finds its entry and buttons by name when an instance wakes.
    root.add<NameInputPanel>();
    return root;
}

}  // namespace marlo
