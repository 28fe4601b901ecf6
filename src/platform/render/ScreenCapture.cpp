/*
 * Writes all waiting pictures from one draw list, built only when something was requested.
 */
#include "platform/render/ScreenCapture.h"

#include "platform/backend/Backend.h"
#include "platform/core/Context.h"

namespace platform {

void ScreenCapture::writePending(Context& ctx) {
    if (pending_.empty()) return;
    DrawList frame = ctx.buildDrawList();
    // The queue is emptied first, so failed pictures are not retried.
    for (const auto& path : std::exchange(pending_, {})) {
        std::string error;
        if (!ctx.backend().screenshot(frame, path.string(), error))
            ctx.log().warn("screen capture failed: " + error);
    }
}

}  // namespace platform
