#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "support/DriverRun.h"
#include "support/LocalHttpServer.h"

namespace {

using marlo::test::DriverRun;
using marlo::test::LocalHttpServer;
using nlohmann::json;

const std::string EN = "--now 2026-01-01T00:00:00Z --tz-offset 0 --lang en";
// The first launch with its two dialogs answered, then the launch that fetches the notice.
const std::string SECOND_LAUNCH =
    "advance 1.6\ndialog OK\nadvance 0.3\ndialog OK\nadvance 0.3\nrelaunch\nadvance 3\ndump\nlog\n";

void publish(LocalHttpServer& server) {
    server.reply(200, json{{"id", "tide"},
                           {"url", "https://marlo.example/tide"},
                           {"show_count", 1},
                           {"en", {{"title", "High tide"}, {"message", "New shells!"}}}}
                          .dump());
}

// What the second launch of a fresh data folder saw: the dialog's title, or why there was none.
std::string secondLaunchNotice(const LocalHttpServer& server) {
    DriverRun run;
    std::ofstream(run.dataDir() / "config.json") << json{{"notice_server", server.url("/")}}.dump();
    auto out = run.script(SECOND_LAUNCH, EN);
    if (out.status != 0 || out.lines.size() != 2) return "driver failed: " + out.stderrText;
    if (out.lines[0]["dialog"].is_null()) return "no dialog; log: " + out.lines[1]["log"].dump();
    return out.lines[0]["dialog"]["title"].get<std::string>();
}

// Game time runs far ahead of the clock in a headless run, but not while a request is out: a
// server that takes 1.5 s is well inside the 10 s the notice may take.
TEST(NetworkScenarioTest, ASlowNoticeServerStillAnswersInTime) {
    LocalHttpServer server;
    publish(server);
    server.delay(std::chrono::milliseconds(1500));
    EXPECT_EQ(secondLaunchNotice(server), "High tide");
    EXPECT_EQ(server.receivedCount(), 1u);
}

// Many drivers at once on a loaded machine: every one sees the notice, none times out.
TEST(NetworkScenarioTest, EveryOneOfManyConcurrentLaunchesSeesTheNotice) {
    constexpr int RUNS = 50, AT_ONCE = 10;
    LocalHttpServer server;
    publish(server);
    std::vector<std::string> seen(RUNS);
    for (int first = 0; first < RUNS; first += AT_ONCE) {
        std::vector<std::thread> wave;
        for (int i = first; i < first + AT_ONCE; ++i)
            wave.emplace_back([&seen, &server, i] { seen[i] = secondLaunchNotice(server); });
        for (auto& t : wave)
            t.join();
    }
    for (int i = 0; i < RUNS; ++i)
        EXPECT_EQ(seen[i], "High tide") << "run " << i;
    EXPECT_EQ(server.receivedCount(), static_cast<size_t>(RUNS));
}

void collectTo(const DriverRun& run, const std::string& url) {
    std::ofstream(run.dataDir() / "config.json") << json{
        {"analytics_tracking_id", "UA-1-1"},
        {"analytics_app_name", "Marlo"},
        {"analytics_collector_url", url}}.dump();
}

std::string fileText(const std::filesystem::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A first launch reports its boot, its first balance and the first-boot tutorial, three hits
// each; a run that ends at once still delivers all nine, every time.
TEST(NetworkScenarioTest, EveryHitOfAShortRunReachesTheCollector) {
    LocalHttpServer collector;
    for (int i = 0; i < 10; ++i) {
        DriverRun run;
        collectTo(run, collector.url("/collect"));
        auto out = run.script("frames 1\n", EN);
        ASSERT_EQ(out.status, 0) << out.stderrText;
        EXPECT_EQ(collector.receivedCount(), 9u * (i + 1)) << "run " << i;
    }
    size_t balances = 0;
    for (const auto& r : collector.received())
        balances += r.body.find("&ec=EVENT_CHANGE_POINT&") != std::string::npos;
    EXPECT_EQ(balances, 10u);
}

// The collector is down for one launch and up for the next: that one gets the hits of both.
TEST(NetworkScenarioTest, HitsOfALaunchWithTheCollectorDownArriveWithTheNext) {
    std::string down;
    {
        LocalHttpServer gone;
        down = gone.url("/collect");
    }
    LocalHttpServer up;
    DriverRun run;
    collectTo(run, down);
    ASSERT_EQ(run.script("frames 1\n", EN).status, 0);
    EXPECT_NE(
        fileText(run.dataDir() / "marlo.log").find("analytics: 9 hits kept to be sent on a later launch"),
        std::string::npos);
    collectTo(run, up.url("/collect"));
    ASSERT_EQ(run.script("frames 1\n", EN).status, 0);
    size_t queued = 0;
    for (const auto& r : up.received())
        queued += r.body.find("&qt=") != std::string::npos;
    // The second launch adds its boot and its balance; the tutorial was shown on the first.
    EXPECT_EQ(up.receivedCount(), 15u);
    EXPECT_EQ(queued, 9u);
}

}  // namespace
