#include "scene/NameInputPanelTemplate.h"

#include "game/NameInputPanel.h"
#include "platform/core/Context.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiStyle.h"
#include "scene/DialogViewTemplate.h"
#include "scene/UiParts.h"
#include "ui/DialogManager.h"
#include "ui/DialogUI.h"
#include "ui/StringManager.h"

namespace marlo {

using platform::Color;
using platform::SceneObject;
using platform::Vector2;

namespace {

using T = NameInputPanelTemplate;
constexpr Vector2 TOP{0.5f, 1}, BOTTOM{0.5f, 0}, CENTER{0.5f, 0.5f};
constexpr float PAD = 40;
constexpr float ICON = 64;
constexpr Color FIELD_FILL = Color::hex(0xF4FAFE);
constexpr Color HINT = Color::hex(0x35405A, 0.45f);

void buildHeading(SceneObject& card) {
    UiParts::picture(UiParts::pinned(card, "Icon", TOP, {0, -30}, {ICON, ICON}), "Sprite/UI/icon_name");
    SceneObject& title = UiParts::pinned(card, "TitleText", TOP, {0, -30 - ICON - 8}, {T::CARD_WIDTH - 2 * PAD, 48});
    UiParts::label(title, 36, true, platform::UiStyle::TEXT).text = StringManager::Instance().get("UI_CONFIG_CANGENAME");
}

void buildField(SceneObject& card) {
    SceneObject& field = UiParts::pinned(card, NameInputPanel::INPUT_FIELD, CENTER, {0, -6},
                                         {T::CARD_WIDTH - 2 * PAD, T::FIELD_HEIGHT});
    field.add<platform::Image>([](platform::Image& i) {
        i.color = FIELD_FILL;
        i.cornerRadius = 22;
        i.outlineColor = platform::UiStyle::PRIMARY;
        i.outlineWidth = platform::UiStyle::LINE_WIDTH;
    });
    field.add<platform::InputField>([](platform::InputField& f) { f.characterLimit = NameInputPanel::CHARACTER_LIMIT; });
    UiParts::label(UiParts::stretched(field, "Text", {24, 0}, {24, 0}), 34, true, platform::UiStyle::TEXT).wrap = false;
    auto& strings = StringManager::Instance();
    UiParts::label(UiParts::stretched(field, "Placeholder", {24, 0}, {24, 0}), 28, false, HINT).text =
        strings.get("UI_NAME_PLACEHOLDER");
    SceneObject& limit = UiParts::pinned(card, "LimitText", CENTER, {0, -6 - T::FIELD_HEIGHT / 2 - 24},
                                         {T::CARD_WIDTH - 2 * PAD, 30});
    UiParts::label(limit, 20, false, HINT).text =
        strings.get("UI_NAME_LIMIT", std::to_string(NameInputPanel::CHARACTER_LIMIT));
}

void buildButton(SceneObject& card, const char* name, const char* label, Color fill, float x) {
    SceneObject& button = UiParts::pinned(card, name, BOTTOM, {x, PAD}, {T::BUTTON_WIDTH, T::BUTTON_HEIGHT});
    button.add<platform::Image>([fill](platform::Image& i) {
        i.color = fill;
        i.cornerRadius = T::BUTTON_HEIGHT / 2;
    });
    button.add<platform::Button>();
    UiParts::label(UiParts::stretched(button, "Text"), 30, true, Color::white()).text = label;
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
    SceneObject& card = UiParts::child(root, "Container", {CARD_WIDTH, CARD_HEIGHT});
    UiParts::panel(card, platform::UiStyle::PANEL, platform::UiStyle::PANEL_RADIUS);
    buildHeading(card);
    buildField(card);
    float apart = (BUTTON_WIDTH + 24) / 2;
    buildButton(card, NameInputPanel::CANCEL, DialogManager::CANCEL, DialogUI::CANCEL_COLOR, -apart);
    buildButton(card, NameInputPanel::OK, DialogManager::OK, platform::UiStyle::PRIMARY, apart);
    // It finds its entry and buttons by name when an instance wakes.
    root.add<NameInputPanel>();
    return root;
}

}  // namespace marlo
