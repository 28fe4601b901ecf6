/*
 * Builds a context's desktop notifications from a command that names and illustrates each
 * reminder, a set of timer options, a process runner and the context's log. The unit prefix
 * depends on the data folder alone, while the run id is drawn anew at each install.
 */
#include "app/DesktopReminders.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "platform/core/Context.h"
#include "platform/desktop/DesktopNotifications.h"
#include "platform/desktop/ProcessRunner.h"
#include "platform/random/SystemRandom.h"

namespace marlo {

namespace {
// FNV-1a over the bytes: XOR, then a multiply that wraps at 32 bits. Changing it would change the
// unit names derived from existing folders.
uint32_t fnv1a(const std::string& text) {
    uint32_t hash = 2166136261u;
    for (unsigned char c : text)
        hash = (hash ^ c) * 16777619u;
    return hash;
}
}  // namespace

std::string DesktopReminders::unitPrefix(const std::filesystem::path& dataFolder) {
    // A folder that does not exist yet still resolves; if resolving fails, the path is hashed as
    // given.
    std::error_code ec;
    std::filesystem::path absolute = std::filesystem::weakly_canonical(dataFolder, ec);
    char hex[9];
    std::snprintf(hex, sizeof hex, "%08x", fnv1a((ec ? dataFolder : absolute).string()));
    return std::string("marlo-reminder-") + hex;
}

void DesktopReminders::install(platform::Context& ctx) {
    platform::NotifySend command{
        APP_NAME, [&ctx](const std::string& name) {
            auto path = ctx.resources().resolve(ICON_FOLDER + name, {".svg", ".png"});
            return path ? std::filesystem::absolute(*path).string() : std::string();
        }};
    platform::UserTimerScheduler::Options o;
    o.unitPrefix = unitPrefix(ctx.device().dataFolder);
    // The timer's command shows through the session bus this game sees.
    if (const char* bus = std::getenv("DBUS_SESSION_BUS_ADDRESS"))
        o.environment.push_back(std::string("DBUS_SESSION_BUS_ADDRESS=") + bus);
    // The context's clock can be manual, so the real time is read separately.
    o.deviceNow = [&ctx] { return ctx.clock().utcTicks(); };
    o.realNow = [] { return platform::DeviceClock().utcTicks(); };
    o.runId = platform::SystemRandom::guid().substr(0, 8);
    ctx.setLocalNotifications(std::make_unique<platform::DesktopNotifications>(
        std::make_shared<platform::ProcessRunner>(), std::move(command), std::move(o), ctx.log()));
}

}  // namespace marlo
