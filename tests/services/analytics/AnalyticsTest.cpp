/*
 * Runs the analytics service against a collector on the local machine and checks the form bodies
 * that reach it, plus what becomes of hits that do not. AnalyticsRun writes config.json first,
 * because init() takes its settings from there; a test then reports events, runs frames until the
 * requests are done and looks at what the collector recorded. One reported event makes three hits,
 * posted side by side, so their order of arrival is not fixed. The relaunch tests rely on the data
 * folder and the save to carry the client id and the unsent hits over.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Context.h"
#include "platform/core/DumpFields.h"
#include "platform/net/HttpClient.h"
#include "save/SaveWrapper.h"
#include "services/analytics/AnalyticsOutbox.h"
#include "services/analytics/GoogleAnalyticsService.h"
#include "support/LocalHttpServer.h"
#include "support/TestContext.h"

namespace {

using Brell::GoogleAnalyticsForApps;
using Brell::GoogleAnalyticsService;
using marlo::test::LocalHttpServer;

// A run whose data folder's config.json names a collector on 127.0.0.1.
class AnalyticsRun {
public:
    // url: another collector address than this run's own.
    explicit AnalyticsRun(bool withId = true, bool withUrl = true, const std::string& url = "") {
        nlohmann::json config = {{"analytics_app_name", "Marlo"}};
        if (withId) config["analytics_tracking_id"] = "UA-1-1";
        if (withUrl) config["analytics_collector_url"] = url.empty() ? collector.url("/collect") : url;
        std::ofstream(t.dataDir() / "config.json") << config.dump();
    }

    GoogleAnalyticsService& service() { return GoogleAnalyticsService::Instance(); }
    GoogleAnalyticsService& boot() {
        service().init();
        return service();
    }
    // Frames until n posts reached the collector and every answer came back.
    bool posted(size_t n) {
        // Both conditions are needed: the collector counts a post on arrival, while the game may
        // still be waiting for the answer, and before the first post nothing is in flight either.
        return t.framesUntil(
            [&] { return collector.receivedCount() >= n && t.ctx().http().inFlight() == 0; });
    }
    std::set<std::string> bodies() {
        // A set drops the arrival order but also hides repeats, so a test for double sends has to
        // look at receivedCount() too.
        std::set<std::string> out;
        for (const auto& r : collector.received())
            out.insert(r.body);
        return out;
    }
    // Taking the log empties it, so each call returns only the lines written since the previous
    // one.
    std::vector<std::string> errors() {
        std::vector<std::string> out;
        for (const std::string& line : t.ctx().log().take())
            if (line.rfind("[ERR] WWW Error: ", 0) == 0) out.push_back(line);
        return out;
    }

    LocalHttpServer collector;  // outlives the run, so the run's requests end first
    marlo::test::TestContext t;
};

std::string defaults(const std::string& cid) {
    return "v=1&tid=UA-1-1&an=Marlo&av=0.0.1&cid=" + cid + "&sr=540x960&vp=540x960&ul=English";
}

TEST(AnalyticsTest, OneEventIsASessionStartTheEventAndASessionEnd) {
    AnalyticsRun run;
    run.boot().SendEvent("EVENT_BOOT", 3, "label");
    ASSERT_TRUE(run.posted(3));
    std::string cid = SaveWrapper::getString(GoogleAnalyticsForApps::CUSTOMER_ID_KEY);
    ASSERT_EQ(cid.size(), 12u);
    EXPECT_EQ(cid.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_EQ(run.bodies(), (std::set<std::string>{
                                defaults(cid) + "&sc=start&t=event&ec=session&ea=start&ni=1",
                                defaults(cid) + "&t=event&ec=EVENT_BOOT&el=label&ea=action&ev=3",
                                defaults(cid) + "&sc=end&t=event&ec=session&ea=end&ni=1",
                            }));
    for (const auto& r : run.collector.received()) {
        EXPECT_EQ(r.method, "POST");
        EXPECT_EQ(r.path, "/collect");
    }
    // The set above would look the same if a hit had arrived twice; the count rules that out.
    EXPECT_EQ(run.collector.receivedCount(), 3u);
}

// "ul" names the system's language, whatever language the game shows itself in.
TEST(AnalyticsTest, TheUserLanguageIsTheSystemsOneOfTenNames) {
    struct Case {
        const char* system;
        const char* ul;
    };
    for (const Case& c :
         {Case{"French", "French"}, Case{"Japanese", "Japanese"}, Case{"ChineseTraditional", "Chinese"},
          Case{"Dutch", "Unknown"}, Case{"Unknown", "Unknown"}}) {
        SCOPED_TRACE(c.system);
        AnalyticsRun run;
        // The game language is set to something other than the system language, so that a mix-up
        // of the two would show.
        run.t.ctx().device().language = "en";
        run.t.ctx().device().systemLanguage = c.system;
        EXPECT_EQ(run.boot().m_ga->m_userLanguage, c.ul);
    }
}

TEST(AnalyticsTest, TheStoredClientIdIsSentOnTheNextRun) {
    AnalyticsRun run;
    std::string first = run.boot().m_ga->m_customerId;
    run.t.relaunch();
    run.boot().SendEvent("EVENT_BOOT", 1, "label");
    ASSERT_TRUE(run.posted(3));
    EXPECT_EQ(run.service().m_ga->m_customerId, first);
    for (const std::string& body : run.bodies())
        EXPECT_NE(body.find("&cid=" + first + "&"), std::string::npos) << body;
}

TEST(AnalyticsTest, AnEmptyStoredIdGivesAFreshUnsavedIdEachRun) {
    AnalyticsRun run;
    // An id that is stored but empty is treated differently from one that is absent: the run gets
    // a throwaway id, and the empty value stays in the save, so the next run draws again.
    SaveWrapper::setString(GoogleAnalyticsForApps::CUSTOMER_ID_KEY, "");
    std::string first = run.boot().m_ga->m_customerId;
    run.t.relaunch();
    std::string second = run.boot().m_ga->m_customerId;
    for (const std::string& id : {first, second}) {
        ASSERT_EQ(id.rfind("rnd.", 0), 0u) << id;
        EXPECT_EQ(id.find_first_not_of("0123456789", 4), std::string::npos) << id;
    }
    EXPECT_NE(first, second);
    EXPECT_EQ(SaveWrapper::getString(GoogleAnalyticsForApps::CUSTOMER_ID_KEY), "");
}

TEST(AnalyticsTest, CustomValuesTravelWithExactlyOneHit) {
    AnalyticsRun run;
    GoogleAnalyticsForApps& ga = *run.boot().m_ga;
    // Metrics are set out of order, and number 1 twice: the body lists them by index and the later
    // value wins, which gives cm1=7&cm2=9.
    ga.SetCustomMetric(2, 9);
    ga.SetCustomMetric(1, 5);
    ga.SetCustomMetric(1, 7);
    ga.SetCustomDimension(3, "blue");
    ga.TrackEvent("EVENT_ITEM_BUY", "shell", "action", 1);
    // The first post is waited for before the second is made, since posts under way together could
    // arrive in either order and got[0] would be uncertain.
    ASSERT_TRUE(run.posted(1));
    ga.TrackTiming("boot", "load", "first", 120);
    ASSERT_TRUE(run.posted(2));
    auto got = run.collector.received();
    std::string cid = ga.m_customerId;
    EXPECT_EQ(got[0].body,
              defaults(cid) + "&cm1=7&cm2=9&cd3=blue&t=event&ec=EVENT_ITEM_BUY&el=shell&ea=action&ev=1");
    // No cm or cd fields here: the first hit used the custom values up.
    EXPECT_EQ(got[1].body, defaults(cid) + "&t=timing&utc=boot&utv=load&utl=first&utt=120");
}

TEST(AnalyticsTest, ADimensionIsAtMost150BytesOfUtf8) {
    AnalyticsRun run;
    GoogleAnalyticsForApps& ga = *run.boot().m_ga;
    std::string fifty;
    for (int i = 0; i < 50; ++i)
        fifty += "あ";  // three bytes each
    // 50 characters of three bytes make exactly 150 bytes, which is accepted; the limit counts
    // bytes, not characters.
    ga.SetCustomDimension(1, fifty);
    try {
        ga.SetCustomDimension(1, fifty + "a");
        FAIL() << "151 bytes were taken";
    } catch (const std::length_error& e) {
        EXPECT_STREQ(e.what(), "dimension value too long, limit is 150 bytes");
    }
    // The refused value leaves the earlier one in place.
    EXPECT_EQ(ga.m_customDimensions.at(1), fifty);
}

std::string addressOfAStoppedServer() {
    // The server is destroyed on return, so its port no longer listens and a connection to it is
    // refused.
    LocalHttpServer gone;
    return gone.url("/collect");
}

TEST(AnalyticsTest, AFailedPostIsOneLogLineAndNothingElse) {
    struct Case {
        const char* what;
        int status;
        bool hold;
        std::string url;
        const char* error;
    };
    for (const Case& c :
         {Case{"answers 500", 500, false, "", "HTTP 500 Internal Server Error"},
          Case{"never answers", 200, true, "", "Timeout was reached"},
          Case{"is down", 200, false, addressOfAStoppedServer(), "Couldn't connect to server"}}) {
        SCOPED_TRACE(c.what);
        AnalyticsRun run(true, true, c.url);
        run.collector.reply(c.status, "");
        if (c.hold) run.collector.hold();
        GoogleAnalyticsService& service = run.boot();
        // m_ga exists only after init(), so the timeout is shortened here, ahead of the first
        // post, to keep the unanswered case brief.
        service.m_ga->REQUEST_TIMEOUT_MS = 300;
        int64_t frameBefore = run.t.ctx().time().frameCount();
        service.SendEvent("EVENT_BOOT", 1, "label");
        std::vector<std::string> errors;
        // The log is drained before the in-flight check, so lines written in the last frame are
        // collected as well.
        ASSERT_TRUE(run.t.framesUntil([&] {
            auto more = run.errors();
            errors.insert(errors.end(), more.begin(), more.end());
            return run.t.ctx().http().inFlight() == 0;
        }));
        for (const std::string& line : errors)
            EXPECT_NE(line.find(c.error), std::string::npos) << line;
        EXPECT_EQ(errors.size(), 3u);
        // While the collector kept the posts waiting, the game went on frame after frame.
        if (c.hold) {
            // A send that blocked until the 300 ms timeout would leave only a few frames between
            // the two readings.
            EXPECT_GT(run.t.ctx().time().frameCount(), frameBefore + 60);
        }
    }
}

TEST(AnalyticsTest, NothingIsSentUnlessBothTheIdAndTheCollectorAreSet) {
    struct Case {
        bool id, url;
    };
    for (const Case& c : {Case{false, false}, Case{true, false}, Case{false, true}}) {
        SCOPED_TRACE(std::to_string(c.id) + std::to_string(c.url));
        AnalyticsRun run(c.id, c.url);
        GoogleAnalyticsService& service = run.boot();
        // Without both settings init() creates no sender, and SendEvent() has to work with m_ga
        // null.
        EXPECT_FALSE(service.m_ga);
        service.SendEvent("EVENT_BOOT", 2, "label");
        run.t.seconds(0.5);
        EXPECT_EQ(run.t.ctx().http().inFlight(), 0u);
        EXPECT_EQ(run.collector.receivedCount(), 0u);
        // Reported at the facade all the same.
        nlohmann::json dump = run.t.ctx().dumpFields().build();
        EXPECT_EQ(dump["analytics"],
                  (nlohmann::json::array({{{"event", "EVENT_BOOT"}, {"value", 2}, {"label", "label"}}})));
    }
}

TEST(AnalyticsTest, TheShippedSettingsSendNothing) {
    marlo::test::TestContext t;
    auto& service = GoogleAnalyticsService::Instance();
    service.init();
    EXPECT_FALSE(service.m_ga);
}

TEST(AnalyticsTest, TheDumpListsEventsSinceTheLastDump) {
    AnalyticsRun run(false, false);
    run.boot().SendEvent("tuto_first_clean", 1, "label");
    // build() hands the events over and clears them, so the second dump, with nothing reported in
    // between, is empty.
    EXPECT_EQ(run.t.ctx().dumpFields().build()["analytics"].size(), 1u);
    EXPECT_TRUE(run.t.ctx().dumpFields().build()["analytics"].empty());
}

// The wallet reports its balance before the game service sets the facade up: it goes out then.
TEST(AnalyticsTest, EventsReportedBeforeTheSetUpAreSentAfterIt) {
    AnalyticsRun run;
    // init() has not run yet, so the event is held inside the service and nothing reaches the
    // collector.
    run.service().SendEvent("EVENT_CHANGE_POINT", 10, "label");
    run.t.seconds(0.2);
    EXPECT_EQ(run.collector.receivedCount(), 0u);
    run.boot().SendEvent("EVENT_BOOT", 1, "label");
    // Two events of three hits each: the one held back and the boot.
    ASSERT_TRUE(run.posted(6));
    std::vector<std::string> events;
    for (const auto& r : run.collector.received())
        if (r.body.find("&t=event&ec=EVENT_") != std::string::npos) events.push_back(r.body);
    ASSERT_EQ(events.size(), 2u);
    // Posts run side by side, so they may arrive in either order.
    auto balance = [](const std::string& body) {
        return body.find("ec=EVENT_CHANGE_POINT") != std::string::npos;
    };
    // The two booleans differ only if exactly one of the bodies is the balance.
    EXPECT_NE(balance(events[0]), balance(events[1])) << "the balance and the boot, one each";
}

std::string withoutQueueTime(const std::string& body) {
    return body.substr(0, body.find("&qt="));
}

// A collector that could not take the hits (down, or failing) gets each of them once, on the
// next launch that finds it up; none is lost and none arrives twice.
TEST(AnalyticsTest, HitsTheCollectorCouldNotTakeAreSentOnALaterLaunch) {
    struct Case {
        const char* what;
        int status;
        bool down;
    };
    for (const Case& c :
         {Case{"is down", 200, true}, Case{"answers 500", 500, false}, Case{"answers 503", 503, false}}) {
        SCOPED_TRACE(c.what);
        LocalHttpServer up;
        AnalyticsRun run(true, true, c.down ? addressOfAStoppedServer() : "");
        run.collector.reply(c.status, "");
        run.boot().SendEvent("EVENT_BOOT", 4, "label");
        ASSERT_TRUE(run.t.framesUntil([&] { return !run.t.ctx().requestsInFlight(); }));
        // A stopped server records nothing, so in that case only the number of resent hits and
        // their being distinct can be checked.
        std::set<std::string> failed = c.down ? std::set<std::string>{} : run.bodies();
        std::ofstream(run.t.dataDir() / "config.json") << nlohmann::json{
            {"analytics_app_name", "Marlo"},
            {"analytics_tracking_id", "UA-1-1"},
            {"analytics_collector_url", up.url("/collect")}}.dump();
        run.t.relaunch();
        // No event is reported in this launch: init() alone sends the kept hits again.
        run.boot();
        ASSERT_TRUE(
            run.t.framesUntil([&] { return up.receivedCount() >= 3 && !run.t.ctx().requestsInFlight(); }));
        // A multiset keeps repeats, so a hit sent twice would raise its size above 3, while the
        // set built from it below would not grow.
        std::multiset<std::string> resent;
        for (const auto& r : up.received()) {
            EXPECT_NE(r.body.find("&qt="), std::string::npos) << "sent with its queue time: " << r.body;
            resent.insert(withoutQueueTime(r.body));
        }
        EXPECT_EQ(resent.size(), 3u);
        EXPECT_EQ(std::set<std::string>(resent.begin(), resent.end()).size(), 3u) << "none twice";
        if (!c.down) {
            EXPECT_EQ(std::set<std::string>(resent.begin(), resent.end()), failed);
        }
        // A third launch sends nothing more, so hits that were accepted did not go back into the
        // store.
        run.t.relaunch();
        run.boot();
        run.t.seconds(0.5);
        EXPECT_EQ(up.receivedCount(), 3u) << "sent once, then forgotten";
    }
}

// A post that reached a collector which then never answered may have been counted there: it is
// given up with a log line, never sent again.
TEST(AnalyticsTest, AHitThatMayHaveArrivedIsNeverSentAgain) {
    AnalyticsRun run;
    run.collector.hold();
    GoogleAnalyticsService& service = run.boot();
    service.m_ga->REQUEST_TIMEOUT_MS = 300;
    service.SendEvent("EVENT_BOOT", 1, "label");
    ASSERT_TRUE(run.t.framesUntil([&] { return !run.t.ctx().requestsInFlight(); }));
    EXPECT_EQ(run.errors().size(), 3u);
    // A timeout, unlike a refused connection or a 5xx answer, leaves no file behind, so a later
    // launch has nothing to resend.
    EXPECT_FALSE(std::filesystem::exists(run.t.dataDir() / Brell::AnalyticsOutbox::FILE_NAME));
}

// The run ends with posts under way: one line counts them, and the ones kept for later.
TEST(AnalyticsTest, WhatIsUnsentAtTheEndIsCountedInOneLine) {
    LocalHttpServer holding;
    holding.hold();
    AnalyticsRun run(true, true, addressOfAStoppedServer());
    // These three hits are refused by the stopped server and so are kept on disk for the next
    // launch.
    run.boot().SendEvent("EVENT_BOOT", 1, "label");
    ASSERT_TRUE(run.t.framesUntil([&] { return !run.t.ctx().requestsInFlight(); }));
    std::ofstream(run.t.dataDir() / "config.json") << nlohmann::json{
        {"analytics_app_name", "Marlo"},
        {"analytics_tracking_id", "UA-1-1"},
        {"analytics_collector_url", holding.url("/")}}.dump();
    run.t.relaunch();  // the three kept hits go out again and are held
    run.boot().SendEvent("tuto_first_clean", 1, "label");
    // Three hits from the last launch plus three from the new event; waiting for all six fixes the
    // number in the log line.
    ASSERT_TRUE(run.t.framesUntil([&] { return holding.heldCount() == 6; }));
    // Called directly, so that the line can be read while the context and its log still exist.
    run.service().onDestroy();
    std::vector<std::string> lines;
    for (const std::string& line : run.t.ctx().log().take())
        if (line.find("analytics: ") != std::string::npos) lines.push_back(line);
    EXPECT_EQ(lines, std::vector<std::string>{
                         "[WARN] analytics: 6 hits not sent, still on their way when the game ended"});
}

}  // namespace
