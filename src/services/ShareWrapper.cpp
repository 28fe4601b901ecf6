/*
 * Passes a text, a link and a picture path to the share sheet of the current context, then logs
 * any problem and where the picture was kept. The shorter overload passes an empty picture path.
 */
#include "services/ShareWrapper.h"

#include "platform/core/Context.h"

namespace Brell {

ShareWrapper::Outcome ShareWrapper::share(const std::string& message, const std::string& url,
                                          platform::Callback<bool> callback) {
    return share(message, url, "", std::move(callback));
}

ShareWrapper::Outcome ShareWrapper::share(const std::string& message, const std::string& url,
                                          const std::string& imagePath, platform::Callback<bool> callback) {
    platform::Context& ctx = platform::Context::current();
    Outcome outcome;
    if (platform::sdk::ShareSheet* sheet = ctx.shareSheet()) {
        outcome = sheet->share(message, url, imagePath);
    } else {
        ctx.log().warn("no share sheet on this device");
    }
    if (!outcome.problem.empty()) ctx.log().warn("share: " + outcome.problem);
    if (!outcome.keptPicture.empty())
        ctx.log().info("share: picture kept at " + outcome.keptPicture.string());
    // Runs before the return, so the callback cannot count on the caller having the outcome yet.
    callback(true);
    return outcome;
}

}  // namespace Brell
