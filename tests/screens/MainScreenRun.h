#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/core/Context.h"
#include "support/TestContext.h"

namespace marlo::test {

// The whole game scene on the null backend, every tutorial already shown, pressed as a player
// would.
class MainScreenRun {
public:
    // config: the text of a config.json over the shipped settings; empty: none.
    explicit MainScreenRun(const std::string& config = "", const std::string& language = "en");

    platform::Context& ctx() { return t.ctx(); }
    template <class T>
    T& find() {
        return *t.ctx().scene().findOf<T>();
    }
    nlohmann::json dump();

    // The active button of that object name; one frame.
    void press(const std::string& name);
    // The button labelled so in the dialog once it is open; frames until the window has gone.
    void answer(const std::string& label);
    // The dialog on screen once the next one is open (null when none comes).
    nlohmann::json nextDialog();
    bool shown(const std::string& path);
    // The ticker lines on screen a second from now, top row first.
    std::vector<std::string> tickerTexts();

    TestContext t;
};

}  // namespace marlo::test
