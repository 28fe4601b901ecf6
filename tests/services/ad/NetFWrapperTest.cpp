/*
 * Checks how event strings from network F are turned into messages, and that the listener passes
 * those messages on to the ticker. An event that yields no message leaves the ticker uncalled.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/core/Context.h"
#include "services/ad/NetFWrapper.h"
#include "support/TestContext.h"

namespace {

using BrellAD::NetFWrapper;

TEST(NetFWrapperTest, TheFirstMatchingEventNameDecidesTheMessage) {
    struct Case {
        const char* ev;
        std::optional<std::string> message;
    };
    marlo::test::TestContext t;
    // A name counts wherever it stands in the event. The first case contains two known names, and
    // its message differs from the one LOADEDREWARDED gives alone, so the order in which names are
    // tried matters.
    for (const Case& c :
         {Case{"onREWARDAPPROVEDINFO:LOADEDREWARDED", "リワード表示成功!"},
          Case{"ev LOADEDREWARDED", "LOADEDREWARDED"},
          Case{"LOADREWARDEDFAILED code 3", "LOADREWARDEDFAILED"}, Case{"HIDDENREWARDED", "HIDDENREWARDED"},
          Case{"SHOWNREWARDED", std::nullopt}, Case{"", std::nullopt}}) {
        EXPECT_EQ(NetFWrapper::tickerMessage(c.ev), c.message) << c.ev;
    }
    // Six events leave one log line, the one for the approved reward, and that line lacks the
    // exclamation mark of the message.
    std::vector<std::string> lines = t.ctx().log().take();
    EXPECT_EQ(lines, std::vector<std::string>{"[INFO] リワード表示成功"});
}

TEST(NetFWrapperTest, TheListenerHandsItsMessageToTheTicker) {
    marlo::test::TestContext t;
    platform::SceneObject& ticker = t.ctx().scene().create("ticker");
    std::vector<std::string> heard;
    // The ticker sits in the adapter's shared state while its lambda refers to a local list, so it
    // must not be called after this test has ended.
    NetFWrapper::state().ticker = {ticker, [&](const std::string& m) { heard.push_back(m); }};
    NetFWrapper::onNetFEventReceived("LOADEDREWARDED");
    NetFWrapper::onNetFEventReceived("nothing to say");
    EXPECT_EQ(heard, std::vector<std::string>{"LOADEDREWARDED"});
}

}  // namespace
