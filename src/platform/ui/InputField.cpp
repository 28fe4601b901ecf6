/*
 * Holds an input field's text and edits it from the keyboard while the field has the event
 * system's focus. handleKeyboard() builds the next text from what was typed, pasted or erased and
 * passes it to setText(), which filters and trims it and tells the listeners; refresh() copies the
 * state to the label and placeholder. Focus itself lives in the event system: focus() and
 * endEdit() ask it to change, and it calls back focusChanged().
 */
#include "platform/ui/InputField.h"

#include <initializer_list>

#include "platform/backend/Backend.h"
#include "platform/core/Context.h"
#include "platform/input/Input.h"
#include "platform/sdk/Clipboard.h"
#include "platform/text/Graphemes.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace platform {

namespace {

void dropLastLetter(std::string& s) {
    s = std::string(Context::current().statics<Graphemes>().withoutLast(s));
}

bool heldAny(const Input& input, std::initializer_list<const char*> names) {
    for (const char* name : names) {
        if (input.keyHeld(name)) return true;
    }
    return false;
}

bool commandHeld(const Input& input) {
    return heldAny(input, {"left ctrl", "right ctrl", "left gui", "right gui"});
}

// Ctrl+V (Cmd+V on a Mac), Shift+Insert or a keyboard's own paste key.
bool pastePressed(const Input& input) {
    bool shift = heldAny(input, {"left shift", "right shift"});
    return (commandHeld(input) && input.keyDown("v")) || (shift && input.keyDown("insert")) ||
           input.keyDown("paste");
}

}  // namespace

void InputField::setText(std::string text) {
    std::string refused;
    text = drawable(text, refused);
    // Undrawable letters are gone by now and don't use up the limit: with a limit of 3, "aXbc"
    // with X undrawable keeps "abc".
    if (characterLimit > 0) text = std::string(context().statics<Graphemes>().first(text, characterLimit));
    if (widthLimit > 0) text = fitWidth(std::move(text));
    if (text != text_) {
        text_ = std::move(text);
        refresh();
        onValueChanged.invoke(text_);
    }
    if (!refused.empty()) onRefused.invoke(refused);
}

std::string InputField::drawable(const std::string& text, std::string& refused) const {
    Text* t = label();
    // Without a label there is no font weight to test against, so the text passes whole.
    if (!t) return text;
    Backend& backend = context().backend();
    std::string kept;
    size_t start = 0;
    for (size_t end : context().statics<Graphemes>().boundaries(text)) {
        std::string letter = text.substr(start, end - start);
        (backend.canDraw(letter, t->bold) ? kept : refused) += letter;
        start = end;
    }
    return kept;
}

bool InputField::isFocused() const {
    return context().events().focusedInputField() == this;
}

void InputField::focus() {
    context().events().focus(this);
}

void InputField::endEdit() {
    // Asks only when this field is the focused one; otherwise disabling it would end the editing
    // of another field.
    if (isFocused()) context().events().focus(nullptr);
}

void InputField::focusChanged(bool focused) {
    selected_ = false;
    refresh();
    auto* rect = object().get<RectTransform>();
    if (auto area = rect && focused ? rect->screenRect() : std::nullopt)
        context().backend().setTextInputArea(*area);
    if (!focused) onEndEdit.invoke(text_);
}

void InputField::handleKeyboard(const Input& input) {
    if (commandHeld(input) && input.keyDown("a")) {
        selected_ = !text_.empty();
        refresh();
        return;
    }
    bool paste = pastePressed(input);
    // While a composition is open, backspace belongs to it and leaves the committed text alone.
    bool erase = input.keyDown("backspace") && input.composition().empty();
    // What is typed, pasted or erased over a selection replaces the whole of it.
    bool replace = selected_ && (paste || erase || !input.textInput().empty());
    if (replace) selected_ = false;
    std::string next = (replace ? std::string() : text_) + input.textInput();
    if (paste) next += context().backend().clipboard().text();
    // With a selection the old text was already left out above, so erasing again would cut into
    // what was typed in the same frame.
    if (erase && !replace) dropLastLetter(next);
    setText(std::move(next));
    // setText() refreshes only when the text changed, but the composition or the selection may
    // have changed alone.
    refresh();
    // Comes last, so onEndEdit gets the text with this frame's typing in it.
    if (input.keyDown("return") || input.keyDown("keypad enter")) endEdit();
}

void InputField::onDisable() {
    endEdit();
}

std::string InputField::fitWidth(std::string text) const {
    Text* t = label();
    if (!t) return text;
    auto width = [&](const std::string& s) {
        return context().backend().measureText(s, t->fontSize, t->bold).x;
    };
    // Cuts from the end: a limit of 100 with letters 30 wide brings "abcd" (120) down to "abc"
    // (90).
    while (!text.empty() && width(text) > widthLimit)
        dropLastLetter(text);
    return text;
}

Text* InputField::label() const {
    if (Text* t = textComponent.get()) return t;
    SceneObject* o = object().findChild("Text");
    return o ? o->get<Text>() : nullptr;
}

Graphic* InputField::placeholderGraphic() const {
    if (Graphic* g = placeholder.get()) return g;
    SceneObject* o = object().findChild("Placeholder");
    return o ? o->get<Graphic>() : nullptr;
}

void InputField::refresh() {
    bool focused = isFocused();
    const std::string& composing = focused ? context().input().composition() : std::string();
    if (Text* t = label()) {
        t->text = text_;
        t->composition = composing;
        t->caret = focused;
        t->selected = focused && selected_;
    }
    // The placeholder goes as soon as a composition starts, before any text is committed.
    if (Graphic* p = placeholderGraphic()) p->setEnabled(text_.empty() && composing.empty());
}

}  // namespace platform
