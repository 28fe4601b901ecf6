#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class GrowModel;
namespace platform {
class InputField;
}

// The panel in which the player names the animal: one line of text, "ok" to keep it, "cancel"
// to leave the old name. It is opened while the play state is WAIT and sets it back to NONE.
class NameInputPanel : public platform::Component {
public:
    static constexpr const char* TEMPLATE_PATH = "Prefabs/UIs/NameInputPanel";
    static constexpr const char* INPUT_FIELD = "InputField";
    static constexpr const char* LIMIT_TEXT = "LimitText";
    static constexpr const char* OK = "ok";
    static constexpr const char* CANCEL = "cancel";
    // The name shares the status card's plate with the animal's size: at most this many
    // letters (the longest supply code has 9), and no wider than this many full-width ones.
    static constexpr int CHARACTER_LIMIT = 10;
    static constexpr int WIDE_CHARACTER_LIMIT = 8;

    platform::Ref<platform::InputField> inputField;  // none: the child "InputField"
    platform::Ref<GrowModel> growModel;

    // Binds the panel's own controls, which are found by name.
    void awake() override;
    // The entry takes the keyboard at once.
    void start() override;

    // Keeps the name on one line: a line break (a pasted one, or return on a phone's keyboard)
    // is taken out and ends the editing.
    void OnTextChange();
    void OnButtonClick(const std::string& buttonName);

    // Only blanks (spaces, tabs, ideographic spaces) or nothing at all.
    static bool isBlank(const std::string& text);
    // The rule the entry applies, in the player's words.
    static std::string limitHint();

private:
    void _listenTo(const char* buttonName);
    // Says why a character typed did not appear, until the next change that is kept.
    void _showHint(const std::string& hint);
    void _accept(const std::string& name);
    platform::Routine _refocus();
};
