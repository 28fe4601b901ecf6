/*
 * Builds the dialog from the outside in: a backdrop over the whole screen, one panel on it, and in
 * the panel a column of title, message, picture and button. Registration files the builder under
 * the path that the dialog manager defines. The object names given here are what the dialog's own
 * component searches for, so a part can't be renamed on one side alone.
 */
#include "scene/DialogViewTemplate.h"

#include "platform/core/Context.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiStyle.h"
#include "platform/ui/VerticalLayout.h"
#include "scene/UiParts.h"
#include "ui/DialogManager.h"
#include "ui/DialogUI.h"

namespace marlo {

using platform::Color;
using platform::SceneObject;
using platform::Vector2;

namespace {

// 520 less 40 on both sides leaves 440. The column's parts are given this width themselves,
// because the layout is told not to control it.
constexpr float INNER_WIDTH = DialogViewTemplate::PANEL_WIDTH - 2 * DialogViewTemplate::PADDING;

void buildButton(SceneObject& container) {
    SceneObject& button =
        UiParts::child(container, "Button", {INNER_WIDTH, DialogViewTemplate::BUTTON_HEIGHT});
    button.add<platform::Image>([](platform::Image& i) {
        i.color = platform::UiStyle::PRIMARY;
        // Half of the 84 height, 42, rounds the ends into full half circles.
        i.cornerRadius = DialogViewTemplate::BUTTON_HEIGHT / 2;
    });
    button.add<platform::LayoutElement>(
        [](platform::LayoutElement& e) { e.preferredHeight = DialogViewTemplate::BUTTON_HEIGHT; });
    button.add<platform::Button>();
    // No size is needed, since the stretch below ties the label to the button and lets it follow
    // the button's width.
    SceneObject& text = UiParts::child(button, "Text", {});
    text.get<platform::RectTransform>()->stretch({16, 0}, {16, 0});
    UiParts::label(text, 30, true, platform::UiStyle::ON_PRIMARY);
    // The Text exists only after the label call above has added it, so this line can't move up.
    text.get<platform::Text>()->wrap = false;
}

SceneObject& buildContainer(SceneObject& root) {
    // The height starts at 0 and comes from the contents: fitHeight below lets the panel grow with
    // a longer message.
    SceneObject& container = UiParts::child(root, "Container", {DialogViewTemplate::PANEL_WIDTH, 0});
    container.add<platform::Image>([](platform::Image& i) {
        i.color = platform::UiStyle::CARD;
        i.cornerRadius = platform::UiStyle::PANEL_RADIUS;
    });
    container.add<platform::VerticalLayout>([](platform::VerticalLayout& v) {
        float p = DialogViewTemplate::PADDING;
        v.padding = {p, p, p + 4, p};
        v.spacing = 22;
        v.controlChildWidth = false;
        v.fitHeight = true;
    });
    UiParts::label(UiParts::child(container, "TitleText", {INNER_WIDTH, 0}), 36, true,
                   platform::UiStyle::TEXT)
        .balance = true;
    UiParts::label(UiParts::child(container, "MessageText", {INNER_WIDTH, 0}), 28, false,
                   platform::UiStyle::TEXT)
        .balance = true;
    SceneObject& picture = UiParts::child(container, "Image", {INNER_WIDTH, DialogUI::PICTURE_HEIGHT});
    picture.add<platform::Image>([](platform::Image& i) { i.raycastTarget = false; });
    picture.add<platform::LayoutElement>();
    // Starts inactive, so a dialog shows a picture only once this object has been activated.
    picture.setActive(false);
    buildButton(container);
    return container;
}

}  // namespace

void DialogViewTemplate::registerIn(platform::TemplateRegistry& registry) {
    registry.add(DialogManager::TEMPLATE_PATH, &DialogViewTemplate::build);
}

SceneObject& DialogViewTemplate::build(platform::Context& ctx, SceneObject* parent) {
    SceneObject& root = ctx.scene().create("DialogView", parent);
    // The whole screen, dimmed; it also keeps presses from reaching the game behind.
    root.add<platform::RectTransform>([](platform::RectTransform& rt) { rt.stretch(); });
    root.add<platform::Image>([](platform::Image& i) { i.color = DialogViewTemplate::BACKDROP; });
    buildContainer(root);
    // It looks its parts up by name when an instance wakes, with every part in place.
    root.add<DialogUI>();
    return root;
}

}  // namespace marlo
