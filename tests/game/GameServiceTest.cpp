/*
 * Boots the game scene in a test context and drives it by frames, key presses and dialog buttons,
 * to check the game state, the quit dialog and the repeated death notice. The state decides what
 * happens: in NONE, free play, the back key opens the dialog and a dead animal is announced, while
 * WAIT holds both back. A Watcher counts the notices and is created before the scene is built, so
 * that it hears the boot.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/NotificationNames.h"
#include "game/GameService.h"
#include "growth/GrowModel.h"
#include "platform/ui/Canvas.h"
#include "save/KeyDefine.h"
#include "save/SaveWrapper.h"
#include "scene/GameScene.h"
#include "support/TestContext.h"
#include "ui/DialogManager.h"
#include "ui/DialogUI.h"
#include "ui/TickerManager.h"

namespace {

// Counts notifications; on "onBoot" it opens a modal moment like the first-launch tutorial.
struct Watcher : platform::Component {
    int boots = 0, deaths = 0;
    bool waitOnBoot = false;
    void awake() override {
        observe(Notifications::BOOT, &Watcher::onBoot);
        observe(Notifications::DIE, &Watcher::onDie);
    }
    void onBoot(const platform::Notification&) {
        ++boots;
        if (waitOnBoot) GameService::changeState(GameService::STATE::WAIT);
    }
    void onDie(const platform::Notification&) { ++deaths; }
};

class GameServiceTest : public ::testing::Test {
protected:
    Watcher& boot(bool waitOnBoot = false) {
        // The flag is set as the watcher is added, because the boot notice has already come and
        // gone when boot() returns.
        auto& w =
            t.ctx().scene().create("Watcher").add<Watcher>([&](Watcher& x) { x.waitOnBoot = waitOnBoot; });
        marlo::GameScene::build(t.ctx());
        t.frames(1);
        return w;
    }
    // The extra frame after the release lets the game see the key up, so that the next call counts
    // as a new press.
    void holdBack(int frames) {
        t.ctx().input().feedKeyDown("back");
        t.frames(frames);
        t.ctx().input().feedKeyUp("back");
        t.frames(1);
    }
    DialogManager& dialogs() { return *t.ctx().scene().findOf<DialogManager>(); }
    marlo::test::TestContext t;
};

TEST_F(GameServiceTest, FirstBootStartsAnAnimalAndEndsInFreePlay) {
    Watcher& w = boot(true);
    EXPECT_EQ(w.boots, 1);
    // The watcher set WAIT during the boot notice, so NONE here means that the boot sets free play
    // after its observers have run.
    EXPECT_EQ(GameService::state(), GameService::STATE::NONE);
    // The default passed is true, so false can only come from a stored value: the boot has written
    // the flag.
    EXPECT_FALSE(SaveWrapper::getBool(KeyDefine::IS_FIRST_BOOT, true));
    auto* grow = t.ctx().scene().findOf<GrowModel>();
    EXPECT_EQ(grow->param.name, "Momo");
    EXPECT_FLOAT_EQ(grow->param.fullness, 70);
    EXPECT_TRUE(t.ctx().scene().findOf<Pelk::TickerManager>()->strips().empty());
    EXPECT_EQ(t.ctx().scene().findOf<Pelk::TickerManager>()->queueLength(), 0u);
}

TEST_F(GameServiceTest, BackKeyHeldOpensOneDialogAndCancelReArmsIt) {
    boot();
    // The key stays down for 30 frames, yet one window opens and no second dialog queues up behind
    // it.
    holdBack(30);
    ASSERT_NE(dialogs().window(), nullptr);
    EXPECT_EQ(dialogs().waitingCount(), 0u);
    EXPECT_EQ(GameService::state(), GameService::STATE::WAIT);
    EXPECT_EQ(dialogs().window()->cancelIndex(), 1);

    ASSERT_TRUE(dialogs().press(DialogManager::CANCEL));
    // Gives the window time to close; free play returns with it, and a new press can open a dialog
    // again.
    t.seconds(0.5);
    EXPECT_EQ(dialogs().window(), nullptr);
    EXPECT_EQ(GameService::state(), GameService::STATE::NONE);
    holdBack(1);
    EXPECT_NE(dialogs().window(), nullptr);
}

TEST_F(GameServiceTest, BackKeyIsIgnoredWhileWaiting) {
    boot();
    GameService::changeState(GameService::STATE::WAIT);
    holdBack(5);
    // The queue is checked as well as the window, since a dialog could be waiting without being
    // shown.
    EXPECT_EQ(dialogs().window(), nullptr);
    EXPECT_EQ(dialogs().waitingCount(), 0u);
}

TEST_F(GameServiceTest, OkEndsTheApp) {
    boot();
    holdBack(1);
    ASSERT_TRUE(dialogs().press(DialogManager::OK));
    EXPECT_TRUE(t.ctx().device().quitRequested());
}

TEST_F(GameServiceTest, DeadAnimalDiesEveryHalfSecondInFreePlayOnly) {
    boot();
    // A new animal starts at fullness 70. At 100 points in 345600 seconds, the rate in
    // GrowPushTest, that is used up in 2.8 days, so ten days leave it dead at the next launch.
    t.ctx().clock().advance(10 * 86400.0);
    t.relaunch();
    Watcher& w = boot();
    ASSERT_TRUE(t.ctx().scene().findOf<GrowModel>()->param.is_dead);
    // Without the main screen nothing answers a death with WAIT, so the check repeats.
    t.ctx().scene().destroy(*t.ctx().scene().find("GrowUIManager"));
    t.frames(1);
    // Deaths announced up to here are set aside, so that only the next two seconds count: one each
    // half second makes 4.
    int before = w.deaths;
    t.seconds(2);
    EXPECT_EQ(w.deaths - before, 4);
    GameService::changeState(GameService::STATE::WAIT);
    before = w.deaths;
    t.seconds(2);
    EXPECT_EQ(w.deaths, before);
}

}  // namespace

namespace {

TEST_F(GameServiceTest, DialogsCoverTheTickerStrips) {
    boot();
    holdBack(1);
    ASSERT_NE(dialogs().window(), nullptr);
    platform::Transform* parent = dialogs().window()->object().transform().parent();
    ASSERT_NE(parent, nullptr);
    EXPECT_EQ(parent->object().name(), "DialogCanvas");
    // Two canvases bear the name DialogCanvas. The one holding the window has no parent, while the
    // strips' one lies under Canvases, so the name alone would not tell them apart.
    EXPECT_EQ(parent->parent(), nullptr);
    auto* strips = t.ctx().scene().findPath("Canvases/DialogCanvas");
    ASSERT_NE(strips, nullptr);
    EXPECT_GT(parent->object().get<platform::Canvas>()->sortOrder,
              strips->get<platform::Canvas>()->sortOrder);
}

}  // namespace
