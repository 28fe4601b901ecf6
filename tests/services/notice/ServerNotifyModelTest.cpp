/*
 * Checks how a notice file is fetched, judged and posted to observers, and when a slow download is
 * given up. The model tests use a real local server: NoticeRun sets the reply, creates a listening
 * NoticeLog and then the model, and runs frames until the answer has gone through, so a test sees
 * either the posted notices or the log line that explains a refusal. The network service tests
 * replace the transport instead, which lets them end a download in an exact frame on either side
 * of the time limit.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "core/NotificationNames.h"
#include "platform/core/Context.h"
#include "platform/net/HttpClient.h"
#include "platform/notify/NotificationCenter.h"
#include "services/net/NetworkService.h"
#include "services/notice/ServerNotifyModel.h"
#include "support/LocalHttpServer.h"
#include "support/TestContext.h"

namespace {

using marlo::test::LocalHttpServer;
using Response = ServerNotifyModel::Response;
using nlohmann::json;

// Keeps every notice that was posted.
class NoticeLog : public platform::Component {
public:
    std::vector<Response> notices;
    void awake() override {
        observe(Notifications::SERVER_NOTIFY_MODEL, &NoticeLog::onServerNotifyModel);
        platform::NotificationCenter::defaultCenter().addObserver(*this, Notifications::SERVER_NOTIFY_MODEL);
    }
    void onServerNotifyModel(const platform::Notification& n) {
        // A notification without a Response under this key is passed over.
        if (auto r = n.get<Response>("response")) notices.push_back(*r);
    }
};

// A notice server on 127.0.0.1 and a run that asks it once.
struct NoticeRun {
    explicit NoticeRun(const std::string& language = "en") : t(language) {}

    // Needs request() first, which creates the component.
    NoticeLog& log() { return *t.ctx().scene().findOf<NoticeLog>(); }
    void request() {
        // The observer goes in before the model asks, so no notice can be posted unheard.
        t.ctx().scene().create("NoticeLog").add<NoticeLog>();
        auto& model = t.ctx().scene().create("ServerNotifyModel").add<ServerNotifyModel>();
        model.request({"marlo", server.url("/json/marlo.json")});
    }
    // Frames until the server has answered and the answer is through.
    std::vector<Response> answered(int status, const std::string& body) {
        server.reply(status, body);
        request();
        // The received count keeps the loop from ending before the request has gone out, when
        // nothing is in flight yet. The extra frame afterwards leaves room for the answer to be
        // passed on.
        EXPECT_TRUE(
            t.framesUntil([&] { return server.receivedCount() > 0 && t.ctx().http().inFlight() == 0; }));
        t.frames(1);
        return log().notices;
    }
    bool logged(const std::string& part) {
        for (const std::string& line : t.ctx().log().pending())
            if (line.find(part) != std::string::npos) return true;
        return false;
    }

    LocalHttpServer server;  // outlives the run, so the run's requests end first
    marlo::test::TestContext t;
};

const json BOTH = {{"id", 7},
                   {"url", "https://marlo.example/news"},
                   {"show_count", 2},
                   {"ja", {{"title", "おしらせ"}, {"message", "新しいかざりが出たよ"}}},
                   {"en", {{"title", "News"}, {"message", "New decorations are here"}}}};

TEST(ServerNotifyModelTest, TheFileIsAskedForByTheAppsIdAndReadInTheDevicesLanguage) {
    struct Case {
        const char* language;
        const char* title;
        const char* message;
    } cases[] = {
        {"en", "News", "New decorations are here"},
        {"fr", "News", "New decorations are here"},
        {"ja", "おしらせ", "新しいかざりが出たよ"},
        {"ja-JP", "おしらせ", "新しいかざりが出たよ"},
    };
    // The region suffix is ignored, so ja-JP reads the ja part; a language with no part of its
    // own, such as fr, gets the English one.
    for (const auto& c : cases) {
        NoticeRun run(c.language);
        auto notices = run.answered(200, BOTH.dump());
        ASSERT_EQ(notices.size(), 1u) << c.language;
        EXPECT_EQ(notices[0].id, "7") << "a number is read as its text";
        EXPECT_EQ(notices[0].title, c.title);
        EXPECT_EQ(notices[0].message, c.message);
        EXPECT_EQ(notices[0].url, "https://marlo.example/news");
        EXPECT_EQ(notices[0].show_count, 2);
        // The recorded path carries no query, so the app_id parameter is checked through
        // _makeUrl() below.
        EXPECT_EQ(run.server.received().at(0).path, "/json/marlo.json");
    }
    EXPECT_EQ(ServerNotifyModel::_makeUrl({"marlo", "https://n.example/json/marlo.json"}),
              "https://n.example/json/marlo.json?app_id=marlo");
}

TEST(ServerNotifyModelTest, MissingKeysReadEmptyAndAnEmptyMessageIsIgnoredSilently) {
    NoticeRun run;
    auto notices = run.answered(200, R"({"en": {"message": "only a message"}})");
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].id, "");
    EXPECT_EQ(notices[0].title, "");
    EXPECT_EQ(notices[0].url, "");
    EXPECT_EQ(notices[0].show_count, 0);

    NoticeRun japaneseOnly;
    json ja = BOTH;
    // The English part is present but its message is empty: that counts as no notice, with no
    // fallback to ja and no refusal in the log.
    ja["en"]["message"] = "";
    EXPECT_TRUE(japaneseOnly.answered(200, ja.dump()).empty()) << "even though \"ja\" has one";
    EXPECT_FALSE(japaneseOnly.logged("notice refused"));

    NoticeRun notText;
    EXPECT_TRUE(notText.answered(200, R"({"en": {"title": 5, "message": ["not", "text"]}})").empty())
        << "a message that is not text is no message";
}

// A notice file is outside input: whatever arrives, nothing is posted and the log says why.
TEST(ServerNotifyModelTest, ABodyThatIsNoNoticeFilePostsNothingAndSaysWhy) {
    // The message beside the nesting is valid, so the 200 levels alone cause the refusal.
    std::string deep =
        R"({"en": {"message": "x"}, "deep": )" + std::string(200, '[') + std::string(200, ']') + "}";
    // The message alone is 70 * 1024 = 71680 bytes, above the limit of 65536.
    std::string huge = R"({"en": {"message": ")" + std::string(70 * 1024, 'a') + R"("}})";
    struct Case {
        int status;
        std::string body;
        const char* why;
    } cases[] = {
        {200, "[1, 2]", "notice refused: the file holds array, not an object"},
        {200, "\"notice\"", "notice refused: the file holds string, not an object"},
        {200, "null", "notice refused: the file holds null, not an object"},
        {200, R"({"en": {"message": "cut)", "body refused, not JSON"},
        {200, "", "body refused, not JSON"},
        {200, deep, "body refused, nested deeper than 8 levels"},
        {200, huge, "response body over 65536 bytes"},
        {500, "<html><body>Internal Server Error</body></html>", "HTTP 500"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body.substr(0, 60));
        // A new run for each case keeps an earlier case's log line from satisfying this one.
        NoticeRun run;
        EXPECT_TRUE(run.answered(c.status, c.body).empty());
        EXPECT_TRUE(run.logged(c.why)) << c.why;
    }
}

TEST(ServerNotifyModelTest, AServerThatAnswersAfterElevenSecondsIsGivenUp) {
    NoticeRun run;
    run.server.hold();
    run.server.reply(200, BOTH.dump());
    run.request();
    // 9.9 s is still under the limit of 10 s; the next 0.2 s brings the count to 10.1 s and past
    // it, and the last 0.9 s to 11 s, when the late answer is let through.
    run.t.seconds(9.9);
    EXPECT_FALSE(run.logged("timeout"));
    run.t.seconds(0.2);
    EXPECT_TRUE(run.logged("[INFO] timeout"));
    run.t.seconds(0.9);
    run.server.release();
    EXPECT_TRUE(run.t.framesUntil([&] { return run.t.ctx().http().inFlight() == 0; }));
    // Two more frames give the late answer a chance to be posted, so an empty list means it was
    // dropped.
    run.t.frames(2);
    EXPECT_TRUE(run.log().notices.empty());
}

// The time limit counts the frame the download starts in; a download that has finished by the
// frame in which the count reaches 10 s is delivered, one still running then is given up.
class NetworkServiceTest : public ::testing::Test {
protected:
    // Starts a download inside the next frame, as the game's components do.
    struct Starter : platform::Component {
        std::optional<json> result;
        bool started = false;
        void update() override {
            if (started) return;
            started = true;
            Brell::NetworkService::Instance().downloadJson("http://127.0.0.1:9/n.json",
                                                           {*this, [this](const json& j) { result = j; }});
        }
    };

    // Frames of half a second; the transport finishes after `finishAfter` of them.
    std::optional<json> run(int finishAfter) {
        auto& network = Brell::NetworkService::Instance();
        std::optional<platform::HttpClient::Done> done;
        // Replaces the transport: the callback is stored instead of a connection being made, so
        // the test picks the frame in which the download ends.
        network.fetch = [&](const std::string&, platform::HttpClient::Done d) { done = std::move(d); };
        auto& starter = t.ctx().scene().create("Starter").add<Starter>();
        // 25 frames of 0.5 s are 12.5 s, enough to pass the limit in either test.
        for (int frame = 1; frame <= 25; ++frame) {
            t.frames(1, 0.5f);
            // Runs once the frame is over. After frame 19 the count stands at 9.5 s, so frame 20
            // can still deliver the result; after frame 20 it has reached 10 s and the download is
            // already given up. finishAfter must be at least 1, as the callback is stored during
            // frame 1.
            if (frame == finishAfter) (*done)({200, R"({"ok": true})", ""});
        }
        return starter.result;
    }
    marlo::test::TestContext t;
};

TEST_F(NetworkServiceTest, FinishedByTheFrameThatReachesTenSecondsIsDelivered) {
    auto result = run(19);  // the 20th frame counts 10 s
    ASSERT_TRUE(result);
    EXPECT_EQ(*result, (json{{"ok", true}}));
}

TEST_F(NetworkServiceTest, StillRunningInThatFrameIsGivenUp) {
    EXPECT_FALSE(run(20));
    int timeouts = 0;
    for (const std::string& line : t.ctx().log().take())
        timeouts += line == "[INFO] timeout";
    // The answer that came after the limit adds no second line.
    EXPECT_EQ(timeouts, 1);
}

}  // namespace
