/*
 * Builds one dialog window from a request, reports what it shows and passes on a single answer.
 * awake must have found the parts before render fills them, copies the template button once per
 * name, sets up the keys and starts the opening zoom. A press then runs through _onPress, which
 * calls the request's callback and starts the closing zoom, and the window's object is destroyed
 * at its end. The request stays in _param throughout, since the callback and the cancel index are
 * read from it later.
 */
#include "ui/DialogUI.h"

#include <algorithm>
#include <utility>

#include "platform/core/Context.h"
#include "platform/render/Sprite.h"
#include "platform/text/TextWrapper.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/KeyLayer.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

using platform::Button;
using platform::Image;
using platform::LayoutElement;
using platform::RectTransform;
using platform::SceneObject;
using platform::Text;

namespace {

template <class T>
platform::Ref<T> partBelow(SceneObject* parent, const std::string& name) {
    return platform::Ref<T>(parent ? parent->getInChild<T>(name) : nullptr);
}

}  // namespace

void DialogUI::awake() {
    _container = platform::Ref<SceneObject>(object().findChild("Container"));
    SceneObject* container = _container.get();
    _title = partBelow<Text>(container, "TitleText");
    _message = partBelow<Text>(container, "MessageText");
    _button = partBelow<Button>(container, "Button");
    _image = partBelow<Image>(container, "Image");
    _backdrop = platform::Ref<Image>(object().get<Image>());
    // Kept now because _open sets the alpha to 0 and needs the template's value to fade back to.
    if (_backdrop) _backdropAlpha = _backdrop->alpha();
    if (!container || !_button) context().log().error("DialogUI: the window has no Container/Button");
}

void DialogUI::render(DialogManager::Param param) {
    _param = std::move(param);
    if (_title) {
        _title->text = _param.title.value_or("");
        // An absent title hides its line, while an empty but given one leaves it active.
        _title->object().setActive(_param.title.has_value());
    }
    if (_message) {
        _message->text = _param.message.value_or("");
        _message->object().setActive(_param.message.has_value());
    }
    if (_param.sprite) _showPicture(*_param.sprite);
    // A window without buttons could never be closed.
    if (_param.buttonNames.empty()) _param.buttonNames.push_back(DialogManager::OK);
    for (size_t i = 0; i < _param.buttonNames.size(); ++i)
        _addButton(i, _param.buttonNames[i]);
    // The template button is only the pattern for the copies, so it is hidden once the last one is
    // made and never joins _buttons.
    if (_button) _button->object().setActive(false);
    _listenToKeys();
    _open();
}

// Enter presses the first button, the back key the cancel one when there is one.
void DialogUI::_listenToKeys() {
    auto* keys = object().get<platform::KeyLayer>();
    if (!keys) keys = &object().add<platform::KeyLayer>();
    // Needs the finished _buttons, so render calls this after adding them. For OK and CANCEL,
    // Enter gets the button at 0 and the back key the one at 1; a plain notice has index -1 and
    // leaves the back key without a button.
    std::vector<Button*> all = buttons();
    int cancel = cancelIndex();
    keys->defaultButton = platform::Ref<Button>(all.empty() ? nullptr : all.front());
    keys->cancelButton = platform::Ref<Button>(cancel >= 0 ? all[static_cast<size_t>(cancel)] : nullptr);
}

void DialogUI::_showPicture(const std::string& sprite) {
    if (!_image) return;
    SceneObject& area = _image->object();
    _image->sprite = sprite;
    auto* layout = area.get<LayoutElement>();
    if (!layout) layout = &area.add<LayoutElement>();
    layout->preferredHeight = PICTURE_HEIGHT;
    // Keep the picture's proportions within the width the template gives the area.
    auto* rect = area.get<RectTransform>();
    const platform::Sprite* picture = platform::Sprite::load(context(), sprite);
    // A height of zero would divide by zero below, so such a picture keeps the template's width.
    if (rect && picture && picture->size().y > 0) {
        // A 300 by 400 picture gets 200 * 300 / 400 = 150: an area 180 wide shrinks to 150, one
        // 120 wide stays at 120, as the width is never enlarged.
        float width = PICTURE_HEIGHT * picture->size().x / picture->size().y;
        rect->sizeDelta.x = std::min(rect->sizeDelta.x, width);
    }
    area.setActive(true);
}

void DialogUI::_addButton(size_t index, const std::string& name) {
    if (!_button || !_container) return;
    SceneObject& copy = context().instantiate(_button->object(), _container.get());
    auto* button = copy.get<Button>();
    if (!button) return;
    if (Text* label = button->label()) label->text = name;
    if (static_cast<int>(index) == _param.cancel_index) {
        if (auto* background = copy.get<Image>()) background->color = CANCEL_COLOR;
    }
    // The name is captured by value, because the press comes long after render's loop has ended.
    button->onClick.add({*this, [this, name](SceneObject& pressed) { _onPress(pressed, name); }});
    _buttons.emplace_back(button);
}

void DialogUI::_onPress(SceneObject& button, const std::string& name) {
    // One answer per window: the other buttons do not fire while it closes.
    if (_closing) return;
    // Set before the callback runs, so a press made from inside it gives no second answer. The
    // window also still exists during the callback, and a dialog requested there waits in the
    // queue until this one is gone.
    _closing = true;
    if (auto* pressed = button.get<Button>()) pressed->setInteractable(false);
    _param.callback(name);
    _close();
}

void DialogUI::_open() {
    if (_container) {
        platform::Transform& t = _container->transform();
        // Starts from nothing and grows to full size while the backdrop fades in over the same 0.2
        // seconds.
        t.setLocalScale(platform::Vector3::zero());
        platform::Tween::scale(t, 1.0f, OPEN_SEC).setEase(platform::Ease::Linear);
    }
    if (_backdrop) {
        _backdrop->setAlpha(0);
        platform::Tween::fade(*_backdrop, _backdropAlpha, OPEN_SEC).setEase(platform::Ease::Linear);
    }
}

void DialogUI::_close() {
    SceneObject* window = &object();
    // Answered: the window on its way out takes no tap or key, what is below gets them again.
    auto* group = window->get<platform::CanvasGroup>();
    (group ? *group : window->add<platform::CanvasGroup>()).blocksRaycasts = false;
    if (_backdrop) {
        platform::Tween::fade(*_backdrop, 0, CLOSE_SEC).setEase(platform::Ease::Linear);
    }
    // With no container there is no zoom whose end could destroy the window, so it goes at once.
    if (!_container) {
        window->scene().destroy(*window);
        return;
    }
    // InBack swells the panel slightly before it shrinks. Destroying the window at the end empties
    // the manager's reference, which lets the next request open.
    platform::Tween::scale(_container->transform(), 0.0f, CLOSE_SEC)
        .setEase(platform::Ease::InBack)
        .onComplete({*window, [window] { window->scene().destroy(*window); }});
}

std::optional<std::string> DialogUI::title() const {
    // A hidden line counts as no title, so callers can tell it from an empty one.
    if (!_title || !_title->object().activeSelf()) return std::nullopt;
    return platform::TextWrapper::withoutMarks(_title->text);
}

std::optional<std::string> DialogUI::message() const {
    if (!_message || !_message->object().activeSelf()) return std::nullopt;
    return platform::TextWrapper::withoutMarks(_message->text);
}

std::optional<std::string> DialogUI::picture() const {
    if (!_image || !_image->object().activeSelf()) return std::nullopt;
    return _image->sprite;
}

std::vector<Button*> DialogUI::buttons() const {
    std::vector<Button*> out;
    for (const auto& b : _buttons) {
        // Buttons that have been destroyed are left out.
        if (Button* button = b.get()) out.push_back(button);
    }
    return out;
}

std::vector<std::string> DialogUI::buttonLabels() const {
    std::vector<std::string> out;
    for (Button* button : buttons()) {
        Text* label = button->label();
        // A button without a label still gets an empty entry, so the positions match those in
        // buttons().
        out.push_back(label ? label->text : "");
    }
    return out;
}

int DialogUI::cancelIndex() const {
    int index = _param.cancel_index;
    // With two buttons, 0 and 1 pass through; 2 or a negative index becomes -1, so _listenToKeys
    // never reads past the list.
    return index >= 0 && index < static_cast<int>(_buttons.size()) ? index : -1;
}

bool DialogUI::press(const std::string& label) const {
    for (Button* button : buttons()) {
        Text* text = button->label();
        // The first match decides: if it refuses the press, a later button with the same label is
        // not tried.
        if (text && text->text == label) return button->press();
    }
    return false;
}
