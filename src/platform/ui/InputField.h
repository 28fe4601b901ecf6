#pragma once
#include <string>

#include "platform/core/Ref.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UiEvent.h"

namespace platform {

class Input;
class Text;

// A single-line text entry. A press on it starts editing (the system's text input and input
// method turn on); typed text, pasted text (Ctrl+V) and backspace change it, Ctrl+A selects all
// of it for them to replace, return ends the editing, as does a press elsewhere or deactivating
// the field. Pasted line breaks are kept: the owner decides what a line break means. Characters
// the fonts cannot draw are refused.
class InputField : public Component {
public:
    UiEvent<const std::string&> onValueChanged;
    UiEvent<const std::string&> onEndEdit;
    // Some of what was typed or pasted was left out: the fonts cannot draw it.
    UiEvent<const std::string&> onRefused;
    Ref<Text> textComponent;   // none: the child "Text"
    Ref<Graphic> placeholder;  // none: the child "Placeholder"; shown while the entry is empty
    int characterLimit = 0;    // letters as a reader counts them (grapheme clusters); 0: no limit
    // Widest text in canvas units, drawn as the label draws it (so wide letters count for more
    // than narrow ones); 0: no limit.
    float widthLimit = 0;
    bool interactable = true;

    const std::string& text() const { return text_; }
    // Replaces the text (cut to the limits); the listeners hear of it when it changed.
    void setText(std::string text);

    bool isFocused() const;
    // Starts or ends editing through the event system, which keeps the one focused field.
    void focus();
    void endEdit();

    // Typing of this frame, while focused.
    void handleKeyboard(const Input& input);
    // Editing starts or ends (told by the event system).
    void focusChanged(bool focused);

    void update() override { refresh(); }
    void onDisable() override;

private:
    Text* label() const;
    Graphic* placeholderGraphic() const;
    // The text without its last characters, as many as it takes to fit widthLimit.
    std::string fitWidth(std::string text) const;
    // The text without the characters its label cannot draw; what was left out goes to refused.
    std::string drawable(const std::string& text, std::string& refused) const;
    void refresh();

    std::string text_;
    bool selected_ = false;  // Ctrl+A: the whole text, replaced by what comes next
};

}  // namespace platform
