/*
 * Plays the main screen for the tests: it builds the scene, finds buttons by object name, and runs
 * frames until dialogs have opened or gone. The constructor must finish its steps in order,
 * settings and tutorial marks first, because the scene is built on top of them. The waits are
 * capped at a number of frames, so a dialog that fails to come ends in a null or a test failure
 * and not in an endless loop.
 */
#include "screens/MainScreenRun.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/core/DumpFields.h"
#include "platform/ui/Button.h"
#include "scene/GameScene.h"
#include "services/AudioControlService.h"
#include "support/TutorialsShown.h"
#include "ui/DialogManager.h"
#include "ui/DialogUI.h"
#include "ui/TickerManager.h"

namespace marlo::test {

namespace {
// A window opens and closes within a second.
constexpr int DIALOG_FRAMES = 60;
}  // namespace

MainScreenRun::MainScreenRun(const std::string& config, const std::string& language) : t(language) {
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // scene is built.
    if (!config.empty()) std::ofstream(t.dataDir() / "config.json") << config;
    // No tutorial dialog comes between the player and the screen.
    markTutorialsShown();
    GameScene::build(t.ctx());
    AudioControlService::Instance();
    t.frames(1);
}

nlohmann::json MainScreenRun::dump() {
    return t.ctx().dumpFields().build();
}

void MainScreenRun::press(const std::string& name) {
    // Goes through the whole scene instead of taking the first match by name, so an inactive
    // object of the same name does not hide the active button.
    for (platform::SceneObject* obj : t.ctx().scene().objects()) {
        auto* button = obj->get<platform::Button>();
        if (obj->name() == name && button && obj->activeInHierarchy() && button->press()) {
            t.frames(1);
            return;
        }
    }
    ADD_FAILURE() << "no active button " << name;
}

nlohmann::json MainScreenRun::nextDialog() {
    auto& dialogs = find<DialogManager>();
    // A window that is closing counts as none, so the caller gets the dialog after it.
    for (int i = 0; i < DIALOG_FRAMES && (!dialogs.window() || dialogs.window()->closing()); ++i)
        t.frames(1);
    return dump()["dialog"];
}

void MainScreenRun::answer(const std::string& label) {
    auto& dialogs = find<DialogManager>();
    nextDialog();
    // On failure this returns from answer() alone; the calling test continues.
    ASSERT_TRUE(dialogs.press(label)) << "no dialog button " << label;
    for (int i = 0; i < DIALOG_FRAMES && dialogs.window(); ++i)
        t.frames(1);
}

bool MainScreenRun::shown(const std::string& path) {
    auto slash = path.find('/');
    platform::SceneObject* root = t.ctx().scene().find(path.substr(0, slash));
    // A missing object counts as not shown, so a mistyped path passes an EXPECT_FALSE.
    platform::SceneObject* obj = root ? root->findChild(path.substr(slash + 1)) : nullptr;
    return obj && obj->activeInHierarchy();
}

std::vector<std::string> MainScreenRun::tickerTexts() {
    t.seconds(1);
    std::vector<std::string> out;
    for (const auto& strip : find<Pelk::TickerManager>().strips())
        out.push_back(strip.text);
    return out;
}

}  // namespace marlo::test
