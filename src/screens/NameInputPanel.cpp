/*
 * Connects a one-line text entry and its two buttons to the animal's name. awake looks up the
 * controls and subscribes to them; each kept change then goes through OnTextChange, which strips
 * line breaks, and each press goes through OnButtonClick, which may store the name and closes the
 * panel. The name reaches the model and the NAME_CHANGED notification only by way of "ok", so text
 * typed before a cancel has no effect outside the entry.
 */
#include "screens/NameInputPanel.h"

#include <algorithm>

#include "core/NotificationNames.h"
#include "core/PlayState.h"
#include "growth/GrowModel.h"
#include "platform/core/Context.h"
#include "platform/notify/NotificationCenter.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "ui/StringManager.h"

using platform::SceneObject;

namespace {

bool isLineBreak(char c) {
    return c == '\r' || c == '\n';
}

}  // namespace

void NameInputPanel::awake() {
    if (!inputField) {
        // A field assigned beforehand wins over the lookup. If neither gives one, inputField stays
        // empty, which is why the other methods test it before use.
        SceneObject* field = object().findChild(INPUT_FIELD);
        inputField =
            platform::Ref<platform::InputField>(field ? field->get<platform::InputField>() : nullptr);
    }
    if (inputField) {
        inputField->onValueChanged.add({*this, [this](const std::string&) {
                                            // The limit text goes back up on a kept change, which
                                            // replaces a refusal shown earlier in the same place.
                                            _showHint(limitHint());
                                            OnTextChange();
                                        }});
        inputField->onRefused.add({*this, [this](const std::string&) {
                                       _showHint(StringManager::Instance().get("UI_NAME_REFUSED"));
                                   }});
    }
    _listenTo(OK);
    _listenTo(CANCEL);
}

void NameInputPanel::start() {
    if (inputField) inputField->focus();
}

std::string NameInputPanel::limitHint() {
    return StringManager::Instance().get("UI_NAME_LIMIT", std::to_string(CHARACTER_LIMIT));
}

void NameInputPanel::_showHint(const std::string& hint) {
    SceneObject* obj = object().findChild(LIMIT_TEXT);
    if (auto* text = obj ? obj->get<platform::Text>() : nullptr) text->text = hint;
}

void NameInputPanel::_listenTo(const char* buttonName) {
    SceneObject* obj = object().findChild(buttonName);
    auto* button = obj ? obj->get<platform::Button>() : nullptr;
    if (!button) {
        context().log().error(std::string("NameInputPanel has no button ") + buttonName);
        return;
    }
    // The handler keeps its own copy of the name and passes it on, so one OnButtonClick serves
    // both buttons.
    std::string name = buttonName;
    button->onClick.add({*this, [this, name](SceneObject&) { OnButtonClick(name); }});
}

void NameInputPanel::OnTextChange() {
    if (!inputField) return;
    std::string text = inputField->text();
    // Text without a break leaves here untouched. This also ends the matter if setText below
    // reports a change of its own, since the cleaned text has no break left.
    if (std::none_of(text.begin(), text.end(), isLineBreak)) return;
    // Breaks are dropped without a space in their place: "a\r\nb" becomes "ab".
    text.erase(std::remove_if(text.begin(), text.end(), isLineBreak), text.end());
    inputField->setText(text);
    startRoutine(_refocus());
}

// Switching the entry off and on again ends its editing (and closes a phone's keyboard).
platform::Routine NameInputPanel::_refocus() {
    // The routine holds its own reference and tests it after each wait, because the panel can be
    // closed in the frames between.
    platform::Ref<platform::InputField> field = inputField;
    co_await platform::nextFrame();
    if (field) field->object().setActive(false);
    co_await platform::nextFrame();
    if (field) field->object().setActive(true);
}

void NameInputPanel::OnButtonClick(const std::string& buttonName) {
    if (buttonName == OK) {
        // A missing field counts as empty text, which _accept ignores as blank.
        _accept(inputField ? inputField->text() : std::string());
    } else if (buttonName != CANCEL) {
        return;
    }
    // Reached by both buttons, even when a blank name was ignored: the wait must end whenever the
    // panel goes, or the play state would stay in WAIT.
    PlayState::endDialogWait();
    context().scene().destroy(object());
}

// A blank name would leave the status card without one: it keeps the old name instead.
void NameInputPanel::_accept(const std::string& name) {
    if (isBlank(name)) return;
    // The model changes before the notification goes out, so an observer that reads the model
    // finds the new name.
    if (growModel) growModel->setName(name);
    platform::NotificationCenter::defaultCenter().postNotification(
        this, Notifications::NAME_CHANGED, platform::NotificationData{{"input_name", name}});
}

bool NameInputPanel::isBlank(const std::string& text) {
    static const std::string IDEOGRAPHIC_SPACE = "\u3000";
    // An ideographic space takes several bytes, so the char test below cannot recognise it; it is
    // cut out whole first. An ideographic space followed by a tab leaves "\t", which is blank.
    // Empty text is blank too, as all_of is true for an empty range.
    std::string rest = text;
    for (size_t at; (at = rest.find(IDEOGRAPHIC_SPACE)) != std::string::npos;)
        rest.erase(at, IDEOGRAPHIC_SPACE.size());
    return std::all_of(rest.begin(), rest.end(), [](char c) { return c == ' ' || c == '\t'; });
}
