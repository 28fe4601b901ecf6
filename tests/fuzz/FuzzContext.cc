/*
 * Builds the context on the first call and returns that same one afterwards.
 */
#include "FuzzContext.h"

#include <memory>

#include "platform/null/NullBackend.h"

platform::Context& fuzzContext() {
    // Declared before ctx, so it is destroyed after the context that was given its address.
    static platform::NullBackend backend;
    static std::unique_ptr<platform::Context> ctx = [] {
        platform::ContextOptions o;
        o.backend = &backend;
        o.echoLog = false;
        auto made = std::make_unique<platform::Context>(o);
        made->log().setKeepPending(false);
        return made;
    }();
    return *ctx;
}
