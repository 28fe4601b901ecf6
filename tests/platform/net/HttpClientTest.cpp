/*
 * Runs the HTTP client against a server on the same machine, whose answers a test can set, hold
 * back and release. A request is started with a callback tied to a scene object, then frames are
 * run until the result has arrived or the client has nothing in flight. Holding the answers makes
 * timing certain: a test waits for the server to have the requests before it cancels, destroys the
 * owner or ends the run.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/core/Context.h"
#include "platform/net/HttpClient.h"
#include "support/LocalHttpServer.h"
#include "support/TestContext.h"

namespace {

using marlo::test::LocalHttpServer;
using marlo::test::TestContext;
using platform::HttpClient;
using platform::HttpResponse;

// One request through the run's client, its result kept by an owner in the scene.
struct Exchange {
    // Has to stay the first member, since the initialiser of owner already calls into it.
    TestContext t;
    platform::SceneObject& owner = t.ctx().scene().create("owner");
    std::optional<HttpResponse> result;

    HttpClient::Done done() {
        // The callback writes through this, so an Exchange must stay where it is, neither moved
        // nor gone, while its request can still be answered.
        return {owner, [this](const HttpResponse& r) { result = r; }};
    }
    bool finish() {
        return t.framesUntil([this] { return result.has_value(); });
    }
};

TEST(HttpClientTest, GetHandsTheBodyToTheCallbackInAFrame) {
    LocalHttpServer server;
    server.reply(200, "notice");
    Exchange x;
    x.t.ctx().http().get(server.url("/notice.json"), x.done());
    EXPECT_FALSE(x.result) << "results arrive through the frame loop, not inside the call";
    ASSERT_TRUE(x.finish());
    EXPECT_TRUE(x.result->ok()) << x.result->error;
    EXPECT_EQ(x.result->status, 200);
    EXPECT_EQ(x.result->body, "notice");
    EXPECT_EQ(server.received().at(0).method, "GET");
    EXPECT_EQ(server.received().at(0).path, "/notice.json");
    EXPECT_EQ(x.t.ctx().http().inFlight(), 0u);
}

TEST(HttpClientTest, PostSendsTheFieldsInOrderAsAnEncodedForm) {
    LocalHttpServer server;
    Exchange x;
    // The second value carries the form's own separators. They must arrive as %26 and %3D, or the
    // server would read "a b&c=d" as two fields; the space becomes %20 rather than a plus.
    x.t.ctx().http().postForm(server.url("/collect"), {{"v", "1"}, {"ec", "a b&c=d"}, {"ul", "日本"}},
                              x.done());
    ASSERT_TRUE(x.finish());
    // Asserted, not expected, because the next line indexes the first request.
    ASSERT_EQ(server.receivedCount(), 1u);
    LocalHttpServer::Received got = server.received()[0];
    EXPECT_EQ(got.method, "POST");
    EXPECT_EQ(got.contentType, "application/x-www-form-urlencoded");
    EXPECT_EQ(got.body, "v=1&ec=a%20b%26c%3Dd&ul=%E6%97%A5%E6%9C%AC");
}

// An HTTP status such as 500 counts as a failure just like a timeout, and the body is dropped in
// every case here, even the two bytes sent along with the 404.
TEST(HttpClientTest, FailuresComeBackAsText) {
    struct Case {
        const char* what;
        int status;
        size_t bodyBytes;
        bool hold;
        const char* expected;  // part of the error text
    };
    for (const Case& c : {Case{"server error", 500, 2, false, "HTTP 500 Internal Server Error"},
                          Case{"not found", 404, 2, false, "HTTP 404"},
                          Case{"body over the cap", 200, platform::HttpRequest::MAX_BODY_BYTES + 1, false,
                               "response body over 1048576 bytes"},
                          Case{"never answers", 200, 2, true, "Timeout was reached"}}) {
        SCOPED_TRACE(c.what);
        LocalHttpServer server;
        server.reply(c.status, std::string(c.bodyBytes, 'x'));
        // With the answer held back, the limit of 300 given to get below is what ends the request.
        if (c.hold) server.hold();
        Exchange x;
        x.t.ctx().http().get(server.url("/"), x.done(), 300);
        ASSERT_TRUE(x.finish());
        EXPECT_FALSE(x.result->ok());
        EXPECT_NE(x.result->error.find(c.expected), std::string::npos) << x.result->error;
        EXPECT_TRUE(x.result->body.empty());
    }
}

TEST(HttpClientTest, OnlyHttpAndHttpsAreFetched) {
    LocalHttpServer server;
    std::string address = server.url("/");
    for (std::string scheme : {"ftp", "file", "gopher"}) {
        Exchange x;
        // Keeps everything from the first colon on, so the address still points at the running
        // server and differs in its scheme alone. A count of zero requests below then shows that
        // the server was not contacted.
        std::string url = scheme + address.substr(address.find(':'));
        x.t.ctx().http().get(url, x.done());
        ASSERT_TRUE(x.finish());
        EXPECT_FALSE(x.result->ok()) << url;
    }
    EXPECT_EQ(server.receivedCount(), 0u);
}

TEST(HttpClientTest, AServerThatIsDownIsAnError) {
    // Lives outside the block so the address outlasts its server: when the block ends, nothing
    // listens there and the connection fails. Status 0 then marks a failure without any HTTP
    // answer.
    std::string url;
    {
        LocalHttpServer gone;
        url = gone.url("/collect");
    }
    Exchange x;
    x.t.ctx().http().get(url, x.done());
    ASSERT_TRUE(x.finish());
    EXPECT_FALSE(x.result->ok());
    EXPECT_EQ(x.result->status, 0);
}

TEST(HttpClientTest, ACallbackWhoseOwnerDiedIsDropped) {
    LocalHttpServer server;
    server.hold();
    Exchange x;
    x.t.ctx().http().get(server.url("/"), x.done());
    // The owner must die while the request is truly under way, so wait until the server has it.
    ASSERT_TRUE(x.t.framesUntil([&] { return server.heldCount() == 1; }));
    x.t.ctx().scene().destroy(x.owner);
    server.release();
    // The request still has to finish and leave the count; the missing result below then shows
    // that the callback was dropped, not that the answer was merely late.
    ASSERT_TRUE(x.t.framesUntil([&] { return x.t.ctx().http().inFlight() == 0; }));
    EXPECT_FALSE(x.result);
}

// A cancelled request is no longer in flight and its late answer is never heard.
TEST(HttpClientTest, ACancelledRequestIsDroppedUnheard) {
    LocalHttpServer server;
    server.hold();
    Exchange x;
    HttpClient::Id id = x.t.ctx().http().get(server.url("/"), x.done());
    // Has an empty callback of its own, so x.result could be set by the cancelled request alone.
    // It also shows that cancelling one request leaves the other in flight.
    x.t.ctx().http().get(server.url("/other"), {x.owner, [](const HttpResponse&) {}});
    ASSERT_TRUE(x.t.framesUntil([&] { return server.heldCount() == 2; }));
    x.t.ctx().http().cancel(id);
    EXPECT_EQ(x.t.ctx().http().inFlight(), 1u);
    EXPECT_TRUE(x.t.ctx().requestsInFlight());
    server.release();
    ASSERT_TRUE(x.t.framesUntil([&] { return !x.t.ctx().requestsInFlight(); }));
    EXPECT_FALSE(x.result);
}

// The frame loop goes on while a server keeps a request open: if a frame waited on it, the
// frames below could never run, since only the test lets the server answer.
TEST(HttpClientTest, FramesRunWhileAServerHoldsARequest) {
    LocalHttpServer server;
    server.hold();
    Exchange x;
    for (int i = 0; i < 20; ++i)
        x.t.ctx().http().get(server.url("/slow"), x.done());
    // All 20 must be at the server at the same time, so this also fails if the client sends its
    // requests one after another.
    ASSERT_TRUE(x.t.framesUntil([&] { return server.heldCount() == 20; }));
    int64_t before = x.t.ctx().time().frameCount();
    x.t.frames(120);
    EXPECT_EQ(x.t.ctx().time().frameCount(), before + 120);
    EXPECT_EQ(x.t.ctx().http().inFlight(), 20u);
    EXPECT_FALSE(x.result);
    server.release();
    ASSERT_TRUE(x.t.framesUntil([&] { return x.t.ctx().http().inFlight() == 0; }));
    EXPECT_TRUE(x.result->ok());
}

// A run may end with requests under way (the app quits while a collector is slow): the client
// drops them and the run ends; had the shutdown waited for the server, this test would hang.
TEST(HttpClientTest, ARunEndsWithRequestsStillOpen) {
    // The server and the flag are declared outside the block because they must outlive the
    // context: the server still holds the requests while the run shuts down, and a late callback
    // would write to the flag.
    LocalHttpServer server;
    server.hold();
    bool called = false;
    {
        TestContext t;
        platform::SceneObject& owner = t.ctx().scene().create("owner");
        // The long limit of 60'000 keeps a timeout from ending the requests before the run does.
        for (int i = 0; i < 5; ++i)
            t.ctx().http().get(server.url("/"), {owner, [&](const HttpResponse&) { called = true; }}, 60'000);
        ASSERT_TRUE(t.framesUntil([&] { return server.heldCount() == 5; }));
    }
    EXPECT_FALSE(called);
}

TEST(HttpClientTest, FormEncodingKeepsOrderAndEscapes) {
    // No fields give an empty text, and an empty value keeps its equals sign, as in "cd1=".
    EXPECT_EQ(HttpClient::encodeForm({}), "");
    EXPECT_EQ(HttpClient::encodeForm({{"cd1", ""}, {"a", "x+y/z"}}), "cd1=&a=x%2By%2Fz");
    // Only letters, digits and "-._~" stay as they are; every other byte of UTF-8 is escaped.
    EXPECT_EQ(HttpClient::encodeForm({{"n&m", "もも Az09-._~=%"}}),
              "n%26m=%E3%82%82%E3%82%82%20Az09-._~%3D%25");
}

}  // namespace
