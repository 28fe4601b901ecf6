#include <gtest/gtest.h>

#include "platform/core/Context.h"
#include "support/TestContext.h"

namespace {

// What the run records for the driver is kept only when someone reads it; the run works alike.
TEST(KeptRecordsTest, LogLinesAndAddressesAreKeptOnlyForAReader) {
    for (bool keep : {true, false}) {
        SCOPED_TRACE(keep);
        marlo::test::TestContext t("en", keep);
        platform::Context& ctx = t.ctx();
        EXPECT_EQ(ctx.keepsRecords(), keep);
        ctx.log().info("hello");
        EXPECT_TRUE(ctx.device().openURL("https://example.com/"));
        EXPECT_FALSE(ctx.device().openURL("file:///etc/passwd"));
        EXPECT_EQ(ctx.log().take().size(), keep ? 1u : 0u);
        EXPECT_EQ(ctx.device().takeOpenedURLs().size(), keep ? 1u : 0u);
    }
}

}  // namespace
