/*
 * Boots the game scene in a test context and checks which tutorial and notice windows appear,
 * when, and how often. A case posts a notification or changes a model, lets time pass, and
 * compares the window on screen with the expected text and buttons; answering it lets the next one
 * open. Saved flags carry over from one launch to the next, so a flag set before boot() decides
 * what that boot shows. The notice cases add a local HTTP server, whose address is written to
 * config.json before the scene is built.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "core/NotificationNames.h"
#include "core/PlayState.h"
#include "growth/GrowModel.h"
#include "platform/core/Context.h"
#include "platform/notify/NotificationCenter.h"
#include "platform/sdk/LocalNotificationScheduler.h"
#include "points/PointModel.h"
#include "save/KeyDefine.h"
#include "save/SaveWrapper.h"
#include "scene/GameScene.h"
#include "services/analytics/GoogleAnalyticsService.h"
#include "support/LocalHttpServer.h"
#include "support/TestContext.h"
#include "ui/DialogManager.h"
#include "ui/DialogUI.h"

namespace {

using marlo::test::LocalHttpServer;

// What the first-launch handler leaves the play state at, seen by an observer after it.
class BootProbe : public platform::Component {
public:
    // Empty until BOOT arrives. An empty optional never equals WAIT, so a notification that is not
    // delivered fails the check.
    std::optional<PlayState::STATE> seen;
    void awake() override { observe(Notifications::BOOT, &BootProbe::onBoot); }
    void onBoot(const platform::Notification&) { seen = PlayState::state(); }
};

// A window's visible content as one comparable value. Title is optional because some windows have
// none, such as the reminder text after the first full belly.
struct Shown {
    std::optional<std::string> title, message;
    std::vector<std::string> buttons;
    // Memberwise, so a missing title differs from an empty one and the order of the buttons
    // counts.
    bool operator==(const Shown&) const = default;
};

// GoogleTest finds this by argument-dependent lookup for its failure messages. Buttons are not
// printed, so two windows that differ only there look alike in the output.
void PrintTo(const Shown& s, std::ostream* os) {
    *os << s.title.value_or("(none)") << " / " << s.message.value_or("(none)");
}

// One game on one test context, taken through one or more launches.
class TutorialRun {
public:
    // Does not boot, so that a test can first store flags or write config.json.
    TutorialRun() = default;
    // Later launches only: the first-launch tutorial counts as shown.
    static void skipFirstLaunch() { SaveWrapper::setBool(KeyDefine::TUTO_FIRST_BOOT, true); }

    // The frame is part of the boot: BOOT goes out during it, not during the build. The
    // first-launch test relies on this by adding an observer between the two.
    void boot() {
        marlo::GameScene::build(t.ctx());
        t.frames(1);
    }
    void relaunch() {
        t.relaunch();
        boot();
    }
    // Looked up on each call, so it follows the scene of the latest launch. The result is
    // dereferenced unchecked: call boot() first.
    DialogManager& dialogs() { return *t.ctx().scene().findOf<DialogManager>(); }
    // The window on screen, none when idle.
    std::optional<Shown> shown() {
        DialogUI* w = dialogs().window();
        if (!w) return std::nullopt;
        return Shown{w->title(), w->message(), w->buttonLabels()};
    }
    // Presses a button of the window on screen and lets it close and the next one open.
    void answer(const std::string& label) {
        // A failed ASSERT leaves only this helper, not the calling test, so the test goes on
        // without the wait below.
        ASSERT_TRUE(dialogs().press(label)) << label;
        t.seconds(0.3);
    }
    // Observers run within this call: the tests read the stored flag right after it, with no frame
    // in between.
    void post(platform::NotificationName name) {
        platform::NotificationCenter::defaultCenter().postNotification(nullptr, name);
    }
    // Drains the service, so each call returns only what was reported since the last one; events
    // without the "tuto_" prefix are dropped as well. An entry reads name, value, label, as in
    // "tuto_first_boot 1 label".
    std::vector<std::string> events() {
        std::vector<std::string> out;
        for (const auto& r : Brell::GoogleAnalyticsService::Instance().takeReported())
            if (r.event.starts_with("tuto_"))
                out.push_back(r.event + " " + std::to_string(r.value) + " " + r.label);
        return out;
    }
    // A tutorial still in its delay has no window and is not in the queue, so this is true for it
    // too. Let the delay pass before relying on it.
    bool idle() { return !dialogs().window() && dialogs().waitingCount() == 0; }

    marlo::test::TestContext t;
};

TEST(TutorialManagerTest, TheFirstLaunchWelcomesTheAnimalByItsDefaultName) {
    LocalHttpServer server;
    TutorialRun run;
    // A notice server is configured on purpose: without one, the zero request count at the end
    // would prove nothing.
    std::ofstream(run.t.dataDir() / "config.json")
        << nlohmann::json{{"notice_server", server.url("/")}}.dump();
    // Built by hand instead of through boot(), so that the probe is in place before the frame that
    // sends BOOT.
    marlo::GameScene::build(run.t.ctx());
    auto& probe = run.t.ctx().scene().create("BootProbe").add<BootProbe>();
    run.t.frames(1);
    EXPECT_EQ(probe.seen, PlayState::STATE::WAIT) << "the handler holds play";
    EXPECT_EQ(PlayState::state(), PlayState::STATE::NONE) << "and the boot frees it right after";
    EXPECT_TRUE(SaveWrapper::getBool(KeyDefine::TUTO_FIRST_BOOT));
    EXPECT_EQ(run.events(), std::vector<std::string>{"tuto_first_boot 1 label"});
    // 1.4 s and then 1.6 s bracket the 1.5 s delay of the welcome window.
    run.t.seconds(1.4);
    EXPECT_FALSE(run.shown());
    run.t.seconds(0.2);
    EXPECT_EQ(run.shown(),
              (Shown{"Welcome!", "Say hello to Momo!\nFrom today you two are friends.", {"OK"}}));
    // Play was already free, so it is held again here; otherwise the NONE below would not show
    // that the answer released it.
    PlayState::changeState(PlayState::STATE::WAIT);
    run.answer("OK");
    EXPECT_EQ(PlayState::state(), PlayState::STATE::NONE) << "answering the first dialog frees play again";
    EXPECT_EQ(run.shown(),
              (Shown{"Welcome!", "Tap the food button to drop a snack.\nGive it a try!", {"OK"}}));
    run.answer("OK");
    EXPECT_TRUE(run.idle());
    EXPECT_EQ(server.receivedCount(), 0u) << "no notice on the very first launch";
}

TEST(TutorialManagerTest, TheFirstFullBellyExplainsItselfAndThenSchedulesTheReminders) {
    TutorialRun run;
    TutorialRun::skipFirstLaunch();
    run.boot();
    GrowModel& grow = *run.t.ctx().scene().findOf<GrowModel>();
    // The argument is a change, not a level: 99 minus the present value lands on 99 whatever the
    // animal starts with.
    grow.attachFullness(99 - grow.param.fullness);
    run.t.seconds(2);
    EXPECT_FALSE(run.shown()) << "99 is not full yet";
    // Renamed before the window opens, so the text must use the current name and not the default
    // "Momo".
    grow.setName("Kai");
    grow.attachFullness(1);
    run.t.seconds(0.9);
    EXPECT_FALSE(run.shown());
    run.t.seconds(0.2);
    EXPECT_EQ(
        run.shown(),
        (Shown{"All full!", "Kai is happy and full.\nIt will get hungry again as time goes by.", {"OK"}}));
    EXPECT_EQ(run.events(), std::vector<std::string>{"tuto_first_fullness 1 label"});
    run.answer("OK");
    EXPECT_EQ(run.shown(), (Shown{std::nullopt,
                                  "We'll send you a reminder\nwhen it's hungry or the water needs a clean.",
                                  {"OK"}}));
    // The reminders are scheduled by the answer to this second window, not by its appearance.
    EXPECT_TRUE(run.t.ctx().localNotifications().pending().empty());
    run.answer("OK");
    EXPECT_EQ(run.t.ctx().localNotifications().pending().size(), 3u);
}

// The tutorials that only wait for their notification.
TEST(TutorialManagerTest, EachFirstTimeIsExplainedOnceAfterItsDelay) {
    struct Case {
        platform::NotificationName notification;
        // Also the expected event name: a reported case must log this key followed by " 1 label".
        const std::string& flag;
        double delay;
        Shown first;
        // Empty when the first answer must leave no window on screen.
        std::optional<Shown> followUp;
        bool reported;
    } cases[] = {
        {Notifications::CLEAN,
         KeyDefine::TUTO_FIRST_CLEAN,
         1,
         {"Squeaky clean!",
          "Clean water makes Momo so happy!\nThe water gets dirty little by little.",
          {"OK"}},
         std::nullopt,
         true},
        {Notifications::GAIN_POINT,
         KeyDefine::TUTO_FIRST_POINT_GET,
         1.5,
         {"You got points!", "Caring for your pet and tapping visitors\nearns you points.", {"OK"}},
         Shown{std::nullopt, "Trade points for decorations in the shop.\nMake the tank lovely!", {"OK"}},
         false},
        {Notifications::LAYOUT_MODE,
         KeyDefine::TUTO_FIRST_LAYOUT_MODE,
         0.5,
         {"Decorating", "Get decorations in the shop\nand place them in the tank!", {"OK"}},
         std::nullopt,
         true},
        {Notifications::GET_GOODS,
         KeyDefine::TUTO_FIRST_GET_GOODS,
         0.5,
         {"Your first item!", "Your first decoration is in the tank!\nDrag it where you like.", {"OK"}},
         std::nullopt,
         true},
        {Notifications::LAYOUT_ITEM,
         KeyDefine::TUTO_FIRST_LAYOUT_ITEM,
         0.5,
         {"Moving decorations", "Drag the selected decoration\nto move it anywhere you like.", {"OK"}},
         Shown{"Moving decorations", "Use the order buttons\nto bring it forward or send it back.", {"OK"}},
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.notification.str());
        // A new run per case, so no flag or window from one tutorial can affect the next.
        TutorialRun run;
        TutorialRun::skipFirstLaunch();
        run.boot();
        // Throws away what the boot reported, leaving only the events of the post below.
        run.events();
        run.post(c.notification);
        EXPECT_TRUE(SaveWrapper::getBool(c.flag)) << "stored before the delay";
        EXPECT_EQ(run.events(),
                  c.reported ? std::vector<std::string>{c.flag + " 1 label"} : std::vector<std::string>{});
        // Checks 0.1 s either side of the delay: for 1.5 s, nothing at 1.4 s and the window at 1.6
        // s.
        run.t.seconds(c.delay - 0.1);
        EXPECT_FALSE(run.shown());
        run.t.seconds(0.2);
        EXPECT_EQ(run.shown(), c.first);
        run.answer("OK");
        EXPECT_EQ(run.shown(), c.followUp);
        if (c.followUp) run.answer("OK");
        EXPECT_TRUE(run.idle());
        run.post(c.notification);
        // Half a second past the delay, so a repeated tutorial would be on screen by now.
        run.t.seconds(c.delay + 0.5);
        EXPECT_TRUE(run.idle()) << "once per device";
    }
}

TEST(TutorialManagerTest, TwoPointGainsWithinTheDelayGiveOneTutorial) {
    TutorialRun run;
    TutorialRun::skipFirstLaunch();
    run.boot();
    PointModel& points = *run.t.ctx().scene().findOf<PointModel>();
    points.increasePoint(1);
    run.t.seconds(1);
    // This gain comes at 1 s, inside the 1.5 s delay of the first. A tutorial of its own would be
    // due at 2.5 s, which the two seconds at the end cover.
    points.increasePoint(2);
    run.t.seconds(1);
    ASSERT_TRUE(run.shown());
    EXPECT_EQ(run.shown()->title, "You got points!");
    EXPECT_EQ(run.dialogs().waitingCount(), 0u);
    // Two answers: the points window and its follow-up about the shop.
    run.answer("OK");
    run.answer("OK");
    run.t.seconds(2);
    EXPECT_TRUE(run.idle());
}

TEST(TutorialManagerTest, TheLayoutTutorialWaitsForAVisitWithPoints) {
    TutorialRun run;
    TutorialRun::skipFirstLaunch();
    // Marked as shown, or the gain of 5 points below would start the points tutorial too.
    SaveWrapper::setBool(KeyDefine::TUTO_FIRST_POINT_GET, true);
    run.boot();
    PointModel& points = *run.t.ctx().scene().findOf<PointModel>();
    points.decreasePoint(points.param.point);
    ASSERT_EQ(points.param.point, 0);
    run.post(Notifications::LAYOUT_MODE);
    run.t.seconds(1);
    EXPECT_TRUE(run.idle());
    // A visit without points must not use up the flag, or the tutorial could not appear on the
    // later visit.
    EXPECT_FALSE(SaveWrapper::getBool(KeyDefine::TUTO_FIRST_LAYOUT_MODE));
    points.increasePoint(5);
    run.post(Notifications::LAYOUT_MODE);
    run.t.seconds(0.6);
    ASSERT_TRUE(run.shown());
    EXPECT_EQ(run.shown()->title, "Decorating");
}

TEST(TutorialManagerTest, ClosingTheAppDuringTheDelayLosesThatTutorial) {
    TutorialRun run;
    TutorialRun::skipFirstLaunch();
    run.boot();
    run.post(Notifications::CLEAN);
    run.t.seconds(0.5);
    // The flag was stored at the post, but the window was due only after 1 s. Relaunching at 0.5 s
    // drops the window and keeps the flag, so the second post does nothing.
    run.relaunch();
    run.post(Notifications::CLEAN);
    run.t.seconds(2);
    EXPECT_TRUE(run.idle());
}

// A notice server on 127.0.0.1 named in the data folder's config.json.
class NoticeTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::ofstream(run.t.dataDir() / "config.json")
            << nlohmann::json{{"notice_server", server.url("")}}.dump();
        run.boot();  // the very first launch asks for no notice
        // Passes the 1.5 s welcome delay; the two answers then clear both first-launch windows,
        // which would otherwise be in the way of a notice.
        run.t.seconds(1.6);
        run.answer("OK");
        run.answer("OK");
    }
    // The next launch, until the notice has had its time to come.
    std::optional<Shown> launch() {
        // Counted before the relaunch, so that only a request from this launch ends the wait.
        size_t before = server.receivedCount();
        run.relaunch();
        // Both conditions are needed: the server can have counted the request while the game is
        // still waiting for the reply.
        EXPECT_TRUE(run.t.framesUntil(
            [&] { return server.receivedCount() > before && run.t.ctx().http().inFlight() == 0; }));
        run.t.seconds(0.1);
        return run.shown();
    }
    // Sets the server's reply for the launches that follow. The id is part of the title, so a test
    // can tell which notice it got.
    void publish(const std::string& id, int showCount,
                 const std::string& url = "https://marlo.example/news") {
        server.reply(200, nlohmann::json{{"id", id},
                                         {"url", url},
                                         {"show_count", showCount},
                                         {"en", {{"title", "News " + id}, {"message", "Decorations!"}}}}
                              .dump());
    }

    // Declared before the run and therefore destroyed after it, so the server outlives the game
    // that calls it.
    LocalHttpServer server;
    TutorialRun run;
};

TEST_F(NoticeTest, ANoticeIsShownAsOftenAsItSaysAndANewIdStartsAgain) {
    const Shown news{"News 1", "Decorations!", {"Store", "Cancel"}};
    publish("1", 2);
    EXPECT_EQ(launch(), news);
    EXPECT_EQ(run.dialogs().window()->cancelIndex(), 1);
    run.answer("Cancel");
    EXPECT_EQ(launch(), news);
    run.answer("Cancel");
    EXPECT_EQ(launch(), std::nullopt) << "shown twice already";
    // The count is kept per id and stays at 2, since the third launch showed nothing. Id "2" below
    // starts its own count.
    EXPECT_EQ(SaveWrapper::getInt(KeyDefine::SERVER_NOTICE_ID_ + "1"), 2);
    EXPECT_EQ(server.received().back().path, "/json/marlo.json");
    publish("2", 1);
    EXPECT_EQ(launch()->title, "News 2");
    EXPECT_TRUE(run.t.ctx().device().takeOpenedURLs().empty()) << "Cancel opens nothing";
}

TEST_F(NoticeTest, StoreOpensTheLinkWhenItIsAWebAddress) {
    publish("1", 5);
    launch();
    run.answer("Store");
    EXPECT_EQ(run.t.ctx().device().takeOpenedURLs(), std::vector<std::string>{"https://marlo.example/news"});
}

TEST_F(NoticeTest, AnyOtherLinkIsLoggedAndIgnored) {
    for (const char* url : {"javascript:alert(1)", "file:///etc/passwd", "market://details?id=x", ""}) {
        SCOPED_TRACE(url);
        // The link doubles as the id, so each one has its own count and is shown although the
        // limit is 1.
        publish(url, 1, url);
        ASSERT_TRUE(launch());
        run.answer("Store");
        EXPECT_TRUE(run.t.ctx().device().takeOpenedURLs().empty());
        bool logged = false;
        // Taking the log empties it, so each pass sees only the lines written since the previous
        // one.
        for (const std::string& line : run.t.ctx().log().take())
            logged |= line == std::string("[WARN] notice link refused, not an http or https address: ") + url;
        EXPECT_TRUE(logged);
    }
}

TEST(TutorialManagerNoticeTest, WithTheShippedSettingsNoNoticeIsAskedFor) {
    // No config.json is written here, so the game runs on its default settings.
    TutorialRun run;
    TutorialRun::skipFirstLaunch();
    run.boot();
    run.t.seconds(1);
    EXPECT_EQ(run.t.ctx().http().inFlight(), 0u);
    bool said = false;
    for (const std::string& line : run.t.ctx().log().take())
        said |= line == "[INFO] no notice server is set: no notice is fetched";
    EXPECT_TRUE(said);
}

}  // namespace
