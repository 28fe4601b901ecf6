#include <gtest/gtest.h>

#include <string>

#include "core/PlayState.h"
#include "game/GameService.h"
#include "platform/ui/Button.h"
#include "scene/GameScene.h"
#include "screens/GrowUIManager.h"
#include "screens/MainScreenRun.h"
#include "services/AudioControlService.h"
#include "support/TestContext.h"
#include "ui/DialogManager.h"

namespace {

using marlo::test::MainScreenRun;
using marlo::test::TestContext;
using STATE = PlayState::STATE;
using LAYOUT = PlayState::LAYOUT_STATE;
using UI = GrowUIManager;

bool press(platform::Context& ctx, const char* name) {
    platform::SceneObject* obj = ctx.scene().find(name);
    auto* button = obj ? obj->get<platform::Button>() : nullptr;
    return button && button->press();
}

// On the very first launch the welcome comes 1.5 s after the boot. No mode opens before it (its
// answer would hand back free play with the mode still open); once it is answered, they do.
TEST(FirstLaunchModesTest, NoModeOpensWhileTheWelcomeIsOnItsWay) {
    TestContext t;
    marlo::GameScene::build(t.ctx());
    AudioControlService::Instance();
    t.frames(1);
    t.seconds(0.5);
    for (const char* name : {UI::LAYOUT_BUTTON, UI::VIEW_BUTTON, UI::CONFIG_BUTTON}) {
        ASSERT_TRUE(press(t.ctx(), name)) << name << " is on screen and takes the press";
        t.frames(1);
        EXPECT_EQ(PlayState::state(), STATE::NONE) << name;
        EXPECT_EQ(PlayState::layout_state(), LAYOUT::NONE) << name;
    }
    auto& dialogs = *t.ctx().scene().findOf<DialogManager>();
    EXPECT_EQ(dialogs.window(), nullptr) << "no configuration menu";
    t.seconds(1.2);
    for (int answered = 0; answered < 2; ++answered) {
        ASSERT_NE(dialogs.window(), nullptr);
        ASSERT_TRUE(dialogs.press(DialogManager::OK));
        t.seconds(0.5);
    }
    EXPECT_EQ(PlayState::state(), STATE::NONE);
    ASSERT_TRUE(press(t.ctx(), UI::LAYOUT_BUTTON));
    EXPECT_EQ(PlayState::state(), STATE::WAIT);
    EXPECT_EQ(PlayState::layout_state(), LAYOUT::EDIT);
}

// A dialog answered while the layout mode is open hands back nothing: the mode keeps its WAIT
// until the mode itself closes.
TEST(FirstLaunchModesTest, ADialogsAnswerLeavesAnOpenModesStateAlone) {
    MainScreenRun run;
    run.press(UI::LAYOUT_BUTTON);
    GameService::Instance()->appQuit();
    run.answer(DialogManager::CANCEL);
    EXPECT_EQ(PlayState::state(), STATE::WAIT);
    EXPECT_EQ(PlayState::layout_state(), LAYOUT::EDIT);
    run.press("SaveButton");
    EXPECT_EQ(PlayState::state(), STATE::NONE);
    EXPECT_EQ(PlayState::layout_state(), LAYOUT::NONE);
}

}  // namespace
