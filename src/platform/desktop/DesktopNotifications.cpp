/*
 * Chooses how reminders reach the player by running two probe commands when the scheduler is made.
 * The answer of systemctl decides between timers of the user's service manager and reminders held
 * in the game; the answer of notify-send decides whether in-game reminders are shown or just
 * logged.
 */
#include "platform/desktop/DesktopNotifications.h"

#include "platform/core/Log.h"
#include "platform/desktop/InGameScheduler.h"

namespace platform {

namespace {

// Reminders kept in the game; a due one goes to the notification command when there is one.
std::unique_ptr<sdk::LocalNotificationScheduler> inGame(std::shared_ptr<CommandRunner> runner,
                                                        NotifySend command, bool canShow, Log& log) {
    // The callback holds log by reference, so the log must outlive the scheduler; the runner is
    // kept alive by its shared pointer.
    return std::make_unique<InGameScheduler>(
        [runner, command, canShow, &log](const sdk::LocalNotificationScheduler::Channel* channel,
                                         const sdk::LocalNotificationScheduler::Notification& n) {
            log.info("reminder due: " + n.title);
            // start does not wait, so a due reminder does not hold up the game.
            if (canShow) runner->start(command.argv(channel, n));
        });
}

}  // namespace

std::unique_ptr<sdk::LocalNotificationScheduler> DesktopNotifications::make(
    std::shared_ptr<CommandRunner> runner, NotifySend command, UserTimerScheduler::Options options,
    Log& log) {
    // run blocks until the probe ends or reaches the runner's time limit.
    CommandRunner::Result shows = runner->run({"notify-send", "--version"});
    if (!shows.ok())
        log.warn("no desktop notification command (notify-send: " + shows.describe() +
                 "); reminders cannot reach the desktop");
    CommandRunner::Result manager = runner->run({"systemctl", "--user", "show", "--property=Version"});
    if (!manager.ok()) {
        log.warn("no user service manager answers (" + manager.describe() +
                 "): reminders show only when they come due while the game runs");
        return inGame(std::move(runner), std::move(command), shows.ok(), log);
    }
    log.info("reminders are timers of the user's service manager: they fire while the game is closed");
    return std::make_unique<UserTimerScheduler>(std::move(runner), std::move(command), std::move(options),
                                                log);
}

}  // namespace platform
