#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Context.h"
#include "platform/null/NullBackend.h"

namespace {

using platform::Context;

// What the run records for the driver is kept only when someone reads it; the run works alike.
TEST(KeptRecordsTest, LogLinesAndAddressesAreKeptOnlyForAReader) {
    for (bool keep : {true, false}) {
        SCOPED_TRACE(keep);
        platform::NullBackend backend;
        platform::ContextOptions o;
        o.backend = &backend;
        o.echoLog = false;
        o.keepRecords = keep;
        Context ctx(o);
        EXPECT_EQ(ctx.keepsRecords(), keep);
        ctx.log().info("hello");
        EXPECT_TRUE(ctx.device().openURL("https://example.com/"));
        EXPECT_FALSE(ctx.device().openURL("file:///etc/passwd"));
        EXPECT_EQ(ctx.log().take().size(), keep ? 1u : 0u);
        EXPECT_EQ(ctx.device().takeOpenedURLs().size(), keep ? 1u : 0u);
    }
}

}  // namespace
