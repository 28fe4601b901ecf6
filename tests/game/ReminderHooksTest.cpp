/*
 * Checks when the game schedules and cancels its local reminders, and when it registers the device
 * for remote push. Pausing the context stands for going to the background: it replaces the pending
 * reminders with a set worked out from the animal's current values, while resuming or launching
 * cancels them. The registration tests relaunch the game on the same saved data with a fake
 * service, because whether the device is asked again depends on a key kept from the earlier run.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "growth/GrowModel.h"
#include "platform/core/Context.h"
#include "platform/desktop/InGameScheduler.h"
#include "platform/sdk/RemotePush.h"
#include "save/KeyDefine.h"
#include "save/SaveWrapper.h"
#include "scene/GameScene.h"
#include "services/push/PushNotificationManager.h"
#include "support/TestContext.h"

namespace {

using Scheduler = platform::sdk::LocalNotificationScheduler;

// The game's scheduler, counting what it was asked to cancel.
class CancelCount : public platform::InGameScheduler {
public:
    explicit CancelCount(int& count)
        : InGameScheduler([](const Channel*, const Notification&) {}), count_(count) {}
    // Counts and then passes the call on, so reminders are still cancelled as in the game.
    void cancelAll() override {
        ++count_;
        InGameScheduler::cancelAll();
    }

private:
    // A reference to the test's own counter, because the scheduler itself is handed over to the
    // context.
    int& count_;
};

class ReminderHooksTest : public ::testing::Test {
protected:
    // The boot frame takes no time, so the values are exactly the saved ones.
    void boot() {
        marlo::GameScene::build(t.ctx());
        t.frames(1, 0);
    }
    GrowModel& grow() { return *t.ctx().scene().findOf<GrowModel>(); }
    // Minutes from now until each pending reminder; 600'000'000 ticks make one minute.
    std::vector<double> minutes() {
        std::vector<double> out;
        int64_t now = t.ctx().clock().utcTicks();
        for (const auto& p : t.ctx().localNotifications().pending())
            out.push_back(static_cast<double>(p.notification.fireTicks - now) / 600'000'000);
        return out;
    }
    int dueLines() {
        int n = 0;
        // take() empties the log, so a line is counted once and a later call starts from there.
        for (const std::string& line : t.ctx().log().take())
            n += line.find("notification due") != std::string::npos;
        return n;
    }

    marlo::test::TestContext t;
};

TEST_F(ReminderHooksTest, GoingToTheBackgroundSchedulesFromTheCurrentValues) {
    boot();
    ASSERT_EQ(grow().param.fullness, 70);
    EXPECT_TRUE(minutes().empty());
    t.ctx().setPaused(true);
    // Fullness falls one point in 57.6 minutes. From 70 it reaches 50 after 20 x 57.6 = 1152
    // minutes and 10 after 60 x 57.6 = 3456. The last time, 5760 minutes or four days, is the same
    // in the next test, where the fullness differs.
    EXPECT_EQ(minutes(), (std::vector<double>{1152, 3456, 5760}));
}

TEST_F(ReminderHooksTest, TwoPausesInARowLeaveTheSecondSetOnly) {
    boot();
    t.ctx().setPaused(true);
    grow().attachFullness(-30);
    t.ctx().setPaused(true);
    // At 40 the animal is already below the half, so that reminder is left out. The next comes at
    // 10, after 30 x 57.6 = 1728 minutes. Leftovers of the first pause would show here as extra
    // entries.
    EXPECT_EQ(minutes(), (std::vector<double>{1728, 5760}));
}

// Reminders of the last pause must not tell of a starving animal that the player has fed since.
TEST_F(ReminderHooksTest, ComingBackCancelsThemAndAFedAnimalHearsNothing) {
    boot();
    grow().attachFullness(-15);  // 55: half hungry in 288 minutes
    t.ctx().setPaused(true);
    ASSERT_EQ(minutes().front(), 288);
    t.ctx().setPaused(false);
    EXPECT_TRUE(minutes().empty());
    grow().attachFullness(45);
    // Six hours are 360 minutes, well past the 288 at which the cancelled reminder was due. A
    // frame after each hour gives the scheduler the chance to deliver it.
    for (int hour = 0; hour < 6; ++hour) {
        t.ctx().clock().advance(3600);
        t.frames(1);
    }
    EXPECT_EQ(dueLines(), 0);
    t.ctx().setPaused(true);
    EXPECT_EQ(minutes().size(), 3u) << "the next pause schedules a fresh set";
}

TEST_F(ReminderHooksTest, WhileTheAppStaysInTheBackgroundTheyComeDue) {
    boot();
    grow().attachFullness(-15);
    t.ctx().setPaused(true);
    // One minute past the first reminder at 288, and far from the others.
    t.ctx().clock().advance(289 * 60.0);
    t.frames(1);
    EXPECT_EQ(dueLines(), 1);
}

TEST_F(ReminderHooksTest, ALaunchCancelsWhatAnEarlierRunLeft) {
    int cancels = 0;
    // Has to be in place before the boot, whose cancel is the one being counted.
    t.ctx().setLocalNotifications(std::make_unique<CancelCount>(cancels));
    boot();
    EXPECT_EQ(cancels, 1);
}

// A remote push service that answers at once, and counts how often it was asked.
class FakePush : public platform::sdk::RemotePush {
public:
    explicit FakePush(std::optional<std::string> error) : error_(std::move(error)) {}
    // The answer comes inside the call itself, so a test needs no extra frames for it. An empty
    // error means success.
    void registerDevice(Result onResult) override {
        ++asked;
        onResult(error_);
    }
    int asked = 0;

private:
    std::optional<std::string> error_;
};

class RegistrarTest : public ReminderHooksTest {
protected:
    bool registrar() { return t.ctx().scene().find("PushNotificationManager") != nullptr; }
    bool logged(const std::string& line) {
        // Reads the log without emptying it, unlike dueLines, so several lines can be looked for
        // in turn.
        for (const std::string& l : t.ctx().log().pending())
            if (l == line) return true;
        return false;
    }
    void relaunchWith(const std::shared_ptr<FakePush>& push) {
        // The service is set between the relaunch and the boot, so the registrar finds it when it
        // starts. It is shared with the test, which lets its count run on over several launches.
        t.relaunch();
        Pelk::PushNotificationManager::setService(push);
        boot();
        t.frames(1);  // the registrar made by the boot starts in the next frame
    }
};

TEST_F(RegistrarTest, BeforeTheFullBellyTutorialNoRegistrarIsMade) {
    boot();
    EXPECT_FALSE(registrar());
}

TEST_F(RegistrarTest, OnTheDesktopTheRegistrarSaysThereIsNoService) {
    // Saved before the boot, which decides from it whether a registrar is made.
    SaveWrapper::setBool(KeyDefine::TUTO_FIRST_FULLNESS, true);
    boot();
    t.frames(1);
    EXPECT_TRUE(registrar());
    EXPECT_TRUE(logged("[INFO] no remote push service on this platform: the device is not registered"));
    EXPECT_FALSE(SaveWrapper::hasKey("register_key"));
}

TEST_F(RegistrarTest, ARegisteredDeviceIsNotAskedAgain) {
    SaveWrapper::setBool(KeyDefine::TUTO_FIRST_FULLNESS, true);
    auto push = std::make_shared<FakePush>(std::nullopt);
    relaunchWith(push);
    EXPECT_EQ(push->asked, 1);
    EXPECT_TRUE(logged("[INFO] OnRegistrationSucceeded"));
    // The success is saved under this key; the registrar of the second launch finds it and goes
    // without asking.
    EXPECT_EQ(SaveWrapper::getInt("register_key"), 1);
    relaunchWith(push);
    EXPECT_EQ(push->asked, 1);
    EXPECT_FALSE(registrar()) << "it goes once it has found the key";
}

TEST_F(RegistrarTest, AFailedRegistrationIsTriedOnTheNextLaunchAndOneRegistrarARun) {
    SaveWrapper::setBool(KeyDefine::TUTO_FIRST_FULLNESS, true);
    auto push = std::make_shared<FakePush>("denied");
    relaunchWith(push);
    EXPECT_TRUE(logged("[INFO] OnRegistrationFailed:denied"));
    // A failure leaves no key behind, and that is what makes the next launch try again.
    EXPECT_FALSE(SaveWrapper::hasKey("register_key"));
    // Made by hand from its template, as the boot creates one by itself. The limit of one holds
    // for a run, so the relaunch below may ask once more.
    t.ctx().instantiate(Pelk::PushNotificationManager::TEMPLATE_PATH);
    t.frames(1);
    EXPECT_EQ(push->asked, 1) << "a second registrar in the same run goes at once";
    relaunchWith(push);
    EXPECT_EQ(push->asked, 2);
}

}  // namespace
