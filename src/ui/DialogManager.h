#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Callback.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class DialogUI;

// The one queue of modal messages: one window at a time; of the requests that wait, the one
// added last is shown next, once no card above the dialogs covers the screen.
class DialogManager : public platform::Component {
public:
    static constexpr const char* OK = "OK";
    static constexpr const char* CANCEL = "CANCEL";
    static constexpr const char* TEMPLATE_PATH = "Prefabs/UIs/DialogView";

    struct Param {
        std::optional<std::string> title;    // none: no title line
        std::optional<std::string> message;  // none: no message body
        // One button per name, in order; the name is the label and what the callback gets.
        std::vector<std::string> buttonNames{OK};
        int32_t cancel_index = -1;  // the button drawn as the cancel one; outside the list: none
        // Bound to the object that asked: an answer after it has died goes nowhere.
        platform::Callback<const std::string&> callback;
        std::optional<std::string> sprite;  // resource path of a picture above the buttons
    };

    using Answer = platform::Callback<const std::string&>;

    // A notice: one OK button, and no cancel one; the answer, if any, hears the press.
    static Param notice(std::optional<std::string> title, std::optional<std::string> message,
                        Answer answered = {});
    // A question: one button per answer (OK or CANCEL unless told), the last drawn as the cancel
    // one; the answer hears the one pressed.
    static Param question(std::optional<std::string> title, std::optional<std::string> message,
                          Answer answered, std::vector<std::string> answers = {OK, CANCEL});
    // Queues a notice or a question.
    void tell(std::optional<std::string> title, std::optional<std::string> message, Answer answered = {});
    void ask(std::optional<std::string> title, std::optional<std::string> message, Answer answered);

    // Queues the request; it is shown once no window is open and nothing was added after it.
    void add(Param param);
    // A request that comes after a delay (a tutorial's): until addExpected brings it, the queue
    // counts as busy, so no mode opens under it.
    void expect() { ++expected_; }
    void addExpected(Param param);
    // A window is on screen, a request waits, or one is on its way.
    bool busy() const { return ui || !task.empty() || expected_ > 0; }

    // The window on screen (also while it closes), none when idle.
    DialogUI* window() const;
    size_t waitingCount() const { return task.size(); }
    // Presses the button of the open window that shows this label; false when there is none
    // that takes the press or the window is already closing.
    bool press(const std::string& label) const;

    void awake() override;
    void update() override;

private:
    void _doTask(Param param);
    platform::SceneObject* _home() const;
    bool _coveredAbove() const;

    std::vector<Param> task;  // the top of the pile is the back
    platform::Ref<platform::SceneObject> ui;
    int expected_ = 0;
};
