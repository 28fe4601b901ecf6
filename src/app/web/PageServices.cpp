/*
 * Equips a game context with the browser's share sheet, notifications and link opener; the
 * notifications' clock callback holds the context by reference, so the context must outlive that
 * callback.
 */
#include "app/web/PageServices.h"

#include <memory>

#include "platform/core/Context.h"
#include "platform/web/WebBrowser.h"
#include "platform/web/WebNotifications.h"
#include "platform/web/WebShareSheet.h"

namespace marlo {

void PageServices::install(platform::Context& ctx) {
    ctx.setShareSheet(std::make_unique<platform::web::WebShareSheet>(SHARED_PICTURE_NAME));
    ctx.setLocalNotifications(
        std::make_unique<platform::web::WebNotifications>([&ctx] { return ctx.clock().utcTicks(); }));
    ctx.device().setUrlOpener(platform::web::WebBrowser::openInNewTab);
}

}  // namespace marlo
