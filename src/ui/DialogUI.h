#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Color.h"
#include "ui/DialogManager.h"

namespace platform {
class Button;
class Image;
class Text;
}  // namespace platform

// One dialog window: builds itself for a request, opens with a short zoom, and closes itself
// once a button has been pressed.
class DialogUI : public platform::Component {
public:
    static constexpr float OPEN_SEC = 0.2f;
    static constexpr float CLOSE_SEC = 0.2f;
    static constexpr float PICTURE_HEIGHT = 200;
    static constexpr platform::Color CANCEL_COLOR{1, 0.3f, 0.3f, 1};

    // Finds the window's parts by name: "Container" below the root, the rest below it.
    void awake() override;
    void render(DialogManager::Param param);

    // What the window shows.
    std::optional<std::string> title() const;
    std::optional<std::string> message() const;
    std::optional<std::string> picture() const;
    std::vector<std::string> buttonLabels() const;
    // The position of the button drawn as the cancel one, -1 for none.
    int cancelIndex() const;
    // A button was pressed and the window is on its way out.
    bool closing() const { return _closing; }

    // Presses the first button showing this label, as a click on it would; false when there is
    // none or it does not take the press.
    bool press(const std::string& label) const;
    std::vector<platform::Button*> buttons() const;

private:
    void _addButton(size_t index, const std::string& name);
    void _listenToKeys();
    void _onPress(platform::SceneObject& button, const std::string& name);
    void _showPicture(const std::string& sprite);
    void _open();
    void _close();

    platform::Ref<platform::SceneObject> _container;
    platform::Ref<platform::Text> _title;
    platform::Ref<platform::Text> _message;
    platform::Ref<platform::Button> _button;
    platform::Ref<platform::Image> _image;
    platform::Ref<platform::Image> _backdrop;  // the dimmed screen behind the panel, if any
    float _backdropAlpha = 0;

    DialogManager::Param _param;
    std::vector<platform::Ref<platform::Button>> _buttons;
    bool _closing = false;
};
