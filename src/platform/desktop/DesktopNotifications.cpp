/*
 * Reminders go to `inGame_` until the service manager probe is answered, and to `timers_` from
 * then on if it succeeded; active() chooses by whether `timers_` exists. The constructor queues
 * both probes, and their callbacks run inside poll() or finish(), on the caller's thread. The
 * queue keeps its order, so `canShow_` is settled before _decide() sets `decided_`.
 */
#include "platform/desktop/DesktopNotifications.h"

#include "platform/core/Log.h"

namespace platform {

DesktopNotifications::DesktopNotifications(std::shared_ptr<CommandRunner> runner, NotifySend command,
                                           UserTimerScheduler::Options options, Log& log)
    : commands_(std::make_shared<CommandQueue>(runner)),
      command_(std::move(command)),
      options_(std::move(options)),
      log_(log),
      runner_(std::move(runner)) {
    // A due reminder shows through the notification command only once no service manager holds it.
    inGame_ = std::make_unique<InGameScheduler>([this](const Channel* channel, const Notification& n) {
        log_.info("reminder due: " + n.title);
        if (decided_ && canShow_) runner_->start(command_.argv(channel, n));
    });
    commands_->submit({"notify-send", "--version"}, [this](const CommandRunner::Result& shows) {
        canShow_ = shows.ok();
        if (!canShow_)
            log_.warn("no desktop notification command (notify-send: " + shows.describe() +
                      "); reminders cannot reach the desktop");
    });
    commands_->submit({"systemctl", "--user", "show", "--property=Version"},
                      [this](const CommandRunner::Result& manager) { _decide(manager); });
}

void DesktopNotifications::_decide(const CommandRunner::Result& manager) {
    decided_ = true;
    if (!manager.ok()) {
        log_.warn("no user service manager answers (" + manager.describe() +
                  "): reminders show only when they come due while the game runs");
        // `timers_` stays null, so active() goes on returning the in-game scheduler with its
        // pending reminders intact.
        return;
    }
    log_.info("reminders are timers of the user's service manager: they fire while the game is closed");
    timers_ = std::make_unique<UserTimerScheduler>(commands_, command_, options_, log_);
    // Channels registered before the answer reached only the in-game scheduler, so they are
    // replayed here before any reminder that names them.
    for (const Channel& c : channels_)
        timers_->registerChannel(c);
    // An earlier cancelAll() could not reach timers left loaded by previous runs. It is queued
    // before the reminders below because its unit pattern matches them too and would stop them.
    if (cancelWanted_) timers_->cancelAll();
    for (const Pending& p : inGame_->pending())
        timers_->send(p.channelId, p.notification);
    inGame_->cancelAll();
}

void DesktopNotifications::registerChannel(const Channel& channel) {
    channels_.push_back(channel);
    active().registerChannel(channel);
}

void DesktopNotifications::send(const std::string& channelId, const Notification& notification) {
    active().send(channelId, notification);
}

void DesktopNotifications::cancelAll() {
    if (!decided_) cancelWanted_ = true;
    active().cancelAll();
}

void DesktopNotifications::poll(int64_t nowTicks) {
    // Commands come first: a callback may run _decide(), and active() must then poll the scheduler
    // it chose.
    commands_->poll();
    active().poll(nowTicks);
}

const sdk::LocalNotificationScheduler& DesktopNotifications::active() const {
    if (timers_) return *timers_;
    return *inGame_;
}

sdk::LocalNotificationScheduler& DesktopNotifications::active() {
    if (timers_) return *timers_;
    return *inGame_;
}

}  // namespace platform
